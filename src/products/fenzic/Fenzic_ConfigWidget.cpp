/*
 * Builds the Fenzic Config Setting tab from the shared PageGroupConfigTab. configTabData supplies
 * the translation context, a pointer to the module-wide flags byte, and the page-group rows with
 * Fenzic's picture prefix. createRowButton makes each row's button a ToolMenuButton.
 */
#include "Fenzic_ConfigWidget.h"

#include "Fenzic_ConfigFlags.h"
#include "Fenzic_ConfigToolMenuButton.h"

#include <QCoreApplication>

namespace Fenzic {

namespace {

// The row labels of the shared table, for the translators of this context.
[[maybe_unused]] const char* const kTabTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "contactsSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "LayoutSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "ScreenSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "TaskbarSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "ScreenSaverSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "languageSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "widgetSetting:"),
    QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "Enable")};

ConfigTabData configTabData()
{
    ConfigTabData d;
    // This must equal the context of kTabTexts, namespace included, for the row labels to be
    // translated.
    d.trContext = "Fenzic::Fenzic_ConfigWidget";
    d.flags = &flagConfig;
    d.rows = pageGroupRows(QStringLiteral(":/SettingLog/Fenzic_"));
    return d;
}

} // namespace

Fenzic_ConfigWidget::Fenzic_ConfigWidget(QWidget* parent) : PageGroupConfigTab(configTabData(), parent)
{
    // Virtual calls reach createRowButton's override only after the base constructor has finished,
    // which is why build runs here.
    build();
}

ConfigTabButton* Fenzic_ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}

} // namespace Fenzic
