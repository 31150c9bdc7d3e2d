/*
 * Builds tab 0 of the Esquin page by filling the shared page-group config tab with Esquin data: a
 * translation context, a pointer to the module-wide flags byte, and rows built from an Esquin
 * resource prefix. The tab's checkboxes work on Esquin::flagConfig through that pointer, so their
 * state outlives the tab. The row labels are listed in the tab's context for the translators.
 */
#include "Esquin_ConfigWidget.h"

#include "Esquin_ConfigFlags.h"
#include "Esquin_ConfigToolMenuButton.h"

#include <QCoreApplication>

namespace {

// The row labels of the shared table, for the translators of this context.
[[maybe_unused]] const char* const kEsquinRowTexts[] = {
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "contactsSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "LayoutSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "ScreenSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "TaskbarSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "ScreenSaverSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "languageSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "widgetSetting:"),
    QT_TRANSLATE_NOOP("Esquin::Esquin_ConfigWidget", "Enable")};

// This builds a fresh ConfigTabData for each tab that is constructed.
ConfigTabData esquinTabData()
{
    ConfigTabData d;
    // This equals the namespace-qualified class name and the context of kEsquinRowTexts.
    d.trContext = "Esquin::Esquin_ConfigWidget";
    d.flags = &Esquin::flagConfig;
    // The rows come in the order that pageGroupRows() returns them, and every one uses the
    // ":/SettingLog/Esquin_" resource prefix.
    d.rows = pageGroupRows(QStringLiteral(":/SettingLog/Esquin_"));
    return d;
}

} // namespace

Esquin::Esquin_ConfigWidget::Esquin_ConfigWidget(QWidget* parent)
    : PageGroupConfigTab(esquinTabData(), parent)
{
    // build() runs in this constructor, after the base is complete, so virtual calls made during
    // it resolve to this class's overrides.
    build();
}

ConfigTabButton* Esquin::Esquin_ConfigWidget::createRowButton()
{
    // Each row's button is a new ToolMenuButton, created without a parent.
    return new ToolMenuButton;
}
