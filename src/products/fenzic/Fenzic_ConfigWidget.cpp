#include "Fenzic_ConfigWidget.h"

#include "Fenzic_ConfigFlags.h"
#include "Fenzic_ConfigToolMenuButton.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace Fenzic {

namespace {

enum Row { Contacts, Layout, Screen, Taskbar, ScreenSaver, Language, Other };

ConfigTabData configTabData()
{
    ConfigTabData d;
    d.trContext = "Fenzic::Fenzic_ConfigWidget";
    d.flags = &flagConfig;
    d.rows = {
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "contactsSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Contacts.png"), ContactsFlag, 0, 0},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "LayoutSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Layout.png"), LayoutFlag, 0, 4},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "ScreenSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Screen.png"), ScreenFlag, 1, 0},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "TaskbarSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Taskbar.png"), TaskbarFlag, 2, 4},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "ScreenSaverSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_ScreenSaver.png"), ScreenSaverFlag, 1, 4},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "languageSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Language.png"), LanguageFlag, 2, 0},
        {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "widgetSetting:"),
         QStringLiteral(":/SettingLog/Fenzic_Advance.png"), OtherFlag, 3, 0},
    };
    return d;
}

[[maybe_unused]] const char* const kTabTexts[] = {QT_TRANSLATE_NOOP("Fenzic::Fenzic_ConfigWidget", "Enable")};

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

void Fenzic_ConfigWidget::on_contactsCheckBox_toggled(bool checked)
{
    applyBox(ContactsFlag, checked);
}

void Fenzic_ConfigWidget::on_layoutCheckBox_toggled(bool checked)
{
    applyBox(LayoutFlag, checked);
}

void Fenzic_ConfigWidget::on_screenCheckBox_toggled(bool checked)
{
    applyBox(ScreenFlag, checked);
}

void Fenzic_ConfigWidget::on_screenSaverCheckBox_toggled(bool checked)
{
    applyBox(ScreenSaverFlag, checked);
}

void Fenzic_ConfigWidget::on_languageCheckBox_toggled(bool checked)
{
    applyBox(LanguageFlag, checked);
}

void Fenzic_ConfigWidget::on_otherCheckBox_toggled(bool checked)
{
    applyBox(OtherFlag, checked);
}

void Fenzic_ConfigWidget::on_taskbarCheckBox_toggled(bool checked)
{
    applyBox(TaskbarFlag, checked);
}

} // namespace Fenzic
