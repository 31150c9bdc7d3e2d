#include "Esquin_ConfigWidget.h"

#include "Esquin_ConfigFlags.h"
#include "Esquin_ConfigToolMenuButton.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <iterator>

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

ConfigTabData esquinTabData()
{
    ConfigTabData d;
    d.trContext = "Esquin::Esquin_ConfigWidget";
    d.flags = &Esquin::flagConfig;
    d.rows = pageGroupRows(QStringLiteral(":/SettingLog/Esquin_"));
    return d;
}

} // namespace

Esquin::Esquin_ConfigWidget::Esquin_ConfigWidget(QWidget* parent) : ConfigTabWidget(esquinTabData(), parent)
{
    buildRows();
    // Box i of the rows table drives slot i; a new tab then checks every box,
    // which sets bits 0 to 6 before the page listens.
    using Toggle = void (Esquin_ConfigWidget::*)(bool);
    const Toggle toggles[] = {&Esquin_ConfigWidget::on_contactsCheckBox_toggled,
                              &Esquin_ConfigWidget::on_layoutCheckBox_toggled,
                              &Esquin_ConfigWidget::on_screenCheckBox_toggled,
                              &Esquin_ConfigWidget::on_taskbarCheckBox_toggled,
                              &Esquin_ConfigWidget::on_screenSaverCheckBox_toggled,
                              &Esquin_ConfigWidget::on_languageCheckBox_toggled,
                              &Esquin_ConfigWidget::on_otherCheckBox_toggled};
    for (int i = 0; i < int(std::size(toggles)); ++i)
        connect(box(i), &QCheckBox::toggled, this, toggles[i]);
    checkAllBoxes();
}

QToolButton* Esquin::Esquin_ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}
