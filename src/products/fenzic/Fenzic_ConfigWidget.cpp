#include "Fenzic_ConfigWidget.h"

#include "Fenzic_ConfigFlags.h"
#include "Fenzic_ConfigToolMenuButton.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace Fenzic {

namespace {

enum Row { Contacts, Layout, Screen, Taskbar, ScreenSaver, Language, Other };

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
    d.trContext = "Fenzic::Fenzic_ConfigWidget";
    d.flags = &flagConfig;
    d.rows = pageGroupRows(QStringLiteral(":/SettingLog/Fenzic_"));
    return d;
}

} // namespace

Fenzic_ConfigWidget::Fenzic_ConfigWidget(QWidget* parent) : ConfigTabWidget(configTabData(), parent)
{
    buildRows();
    auto button = [this](int row) { return static_cast<ToolMenuButton*>(ConfigTabWidget::button(row)); };
    contactsButton = button(Contacts);
    layoutButton = button(Layout);
    otherButton = button(Other);
    screenButton = button(Screen);
    screenSaverButton = button(ScreenSaver);
    languageButton = button(Language);
    taskbarButton = button(Taskbar);
    contactsCheckBox = box(Contacts);
    layoutCheckBox = box(Layout);
    otherCheckBox = box(Other);
    screenCheckBox = box(Screen);
    screenSaverCheckBox = box(ScreenSaver);
    languageCheckBox = box(Language);
    taskbarCheckBox = box(Taskbar);

    connect(contactsCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_contactsCheckBox_toggled);
    connect(layoutCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_layoutCheckBox_toggled);
    connect(screenCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_screenCheckBox_toggled);
    connect(taskbarCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_taskbarCheckBox_toggled);
    connect(screenSaverCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_screenSaverCheckBox_toggled);
    connect(languageCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_languageCheckBox_toggled);
    connect(otherCheckBox, &QCheckBox::toggled, this, &Fenzic_ConfigWidget::on_otherCheckBox_toggled);
    checkAllBoxes();
}

QToolButton* Fenzic_ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}

} // namespace Fenzic
