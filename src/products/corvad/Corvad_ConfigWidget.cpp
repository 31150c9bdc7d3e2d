/*
 * Builds the Config Setting tab from a ConfigTabData table: seven rows, each with a text, an icon,
 * a flagConfig bit and a place. The constructor copies each built row's button and box into named
 * members and connects each box to its own slot. It then checks the boxes from flagConfig. Every
 * slot hands its group's bit to applyBox, so ticking or clearing a box is how flagConfig changes
 * here. Rows are indexed in table order, and that index links button(i), box(i), the slot and the
 * mask.
 */
#include "Corvad_ConfigWidget.h"

#include "CorvadModule.h"
#include "Corvad_ToolMenuButton.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <iterator>

namespace {

// Must equal the context inside QT_TRANSLATE_NOOP below, or the row texts are looked up under a
// context with no translations.
const char* const kContext = "Corvad::ConfigWidget";

// The row texts, for the translators of this context.
[[maybe_unused]] const char* const kRowTexts[] = {
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "PhonebookSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "CallSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "LayoutSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "ScreenSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "AccountSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "ScreenSaverSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "MaintenanceSetting:"),
    QT_TRANSLATE_NOOP("Corvad::ConfigWidget", "Enable")};

// In bit order, which is the order the boxes are checked and re-synced.
ConfigTabData corvadTabData()
{
    using namespace Corvad::Group;
    ConfigTabData d;
    d.trContext = kContext;
    d.flags = &Corvad::flagConfig;
    d.rows = {
        {"PhonebookSetting:", QStringLiteral(":/SettingLog/Phonebook.png"), Contacts, 0, 0, false},
        {"CallSetting:", QStringLiteral(":/SettingLog/Call.png"), Call, 0, 4, false},
        {"LayoutSetting:", QStringLiteral(":/SettingLog/Layout.png"), Layout, 1, 0, false},
        {"ScreenSetting:", QStringLiteral(":/SettingLog/Background.png"), Screen, 1, 4, false},
        {"AccountSetting:", QStringLiteral(":/SettingLog/Account.png"), Account, 0, 0, true},
        {"ScreenSaverSetting:", QStringLiteral(":/SettingLog/Screen_Saver.png"), Screensaver, 2, 0, false},
        {"MaintenanceSetting:", QStringLiteral(":/SettingLog/Maintenance.png"), Maintenance, 2, 4, false},
    };
    return d;
}

} // namespace

namespace Corvad {

ConfigWidget::ConfigWidget(QWidget* parent) : ConfigTabWidget(corvadTabData(), parent)
{
    // Must run before the loop below, which reads button(i) and box(i) for each row.
    buildRows();
    using Toggle = void (ConfigWidget::*)(bool);
    // Same order as d.rows, so entry i names the members and slot of box(i); a reordering here
    // would tie a box to another group's bit.
    const struct
    {
        ConfigTabButton** button;
        QCheckBox** box;
        Toggle toggle;
    } rows[] = {
        {&phonebookButton, &phonebookCheckBox, &ConfigWidget::on_phonebookCheckBox_toggled},
        {&callButton, &callCheckBox, &ConfigWidget::on_callCheckBox_toggled},
        {&layoutButton, &layoutCheckBox, &ConfigWidget::on_layoutCheckBox_toggled},
        {&screenButton, &screenCheckBox, &ConfigWidget::on_screenCheckBox_toggled},
        {&accountButton, &accountCheckBox, &ConfigWidget::on_accountCheckBox_toggled},
        {&screenSaverButton, &screenSaverCheckBox, &ConfigWidget::on_screenSaverCheckBox_toggled},
        {&maintenanceButton, &maintenanceCheckBox, &ConfigWidget::on_maintenanceCheckBox_toggled},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        *rows[i].button = button(i);
        *rows[i].box = box(i);
        connect(box(i), &QCheckBox::toggled, this, rows[i].toggle);
    }
    // Runs after the connections, so a box whose state changes here emits toggled and goes through
    // applyBox like a user's tick; a box already in the right state emits nothing. Example: with
    // flagConfig 0xFF every mask matches, so all seven boxes end checked.
    for (int i = 0; i < int(std::size(rows)); ++i)
        box(i)->setChecked(flagConfig & data().rows.at(i).mask);
}

ConfigTabButton* ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}

// Contacts is the mask of row 0, the phonebook row, matching the box this slot was connected to.
void ConfigWidget::on_phonebookCheckBox_toggled(bool flag)
{
    applyBox(Group::Contacts, flag);
}

void ConfigWidget::on_layoutCheckBox_toggled(bool flag)
{
    applyBox(Group::Layout, flag);
}

void ConfigWidget::on_screenCheckBox_toggled(bool flag)
{
    applyBox(Group::Screen, flag);
}

void ConfigWidget::on_accountCheckBox_toggled(bool flag)
{
    applyBox(Group::Account, flag);
}

void ConfigWidget::on_screenSaverCheckBox_toggled(bool flag)
{
    applyBox(Group::Screensaver, flag);
}

void ConfigWidget::on_maintenanceCheckBox_toggled(bool flag)
{
    applyBox(Group::Maintenance, flag);
}

void ConfigWidget::on_callCheckBox_toggled(bool flag)
{
    applyBox(Group::Call, flag);
}

} // namespace Corvad
