/*
 * Builds the Config Setting tab from a table. gorvidTabData describes the five rows and the shared
 * ConfigTabWidget builds them. This class then binds each built button and box to its named field
 * and connects each box to its own slot, which passes its page bit and the box's new state to
 * applyBox. The constructor's order matters: the rows are built, then bound and connected, and
 * checkAllBoxes runs last.
 */
#include "Gorvid_ConfigWidget.h"

#include "Gorvid_ConfigFlags.h"
#include "Gorvid_ConfigToolMenuButton.h"

#include <QCheckBox>
#include <QCoreApplication>

#include <iterator>

namespace {

ConfigTabData gorvidTabData()
{
    using namespace Gorvid::PageFlag;
    const QString icons = QStringLiteral(":/SettingLog/Gorvid_");
    ConfigTabData d;
    // Names the same context as the QT_TRANSLATE_NOOP marks below, so the row labels are looked up
    // where the translators find them.
    d.trContext = "Gorvid::Gorvid_ConfigWidget";
    // This is a pointer, not a copy: the tab works on the module-wide byte itself, so its bits
    // outlive this widget.
    d.flags = &Gorvid::flagConfig;
    d.rows = {
        {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "contactsSetting:"), icons + QStringLiteral("Contacts.png"),
         Contacts, 0, 0, false},
        {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "systemSetting:"), icons + QStringLiteral("System.png"),
         System, 0, 4, false},
        {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "peripheralSetting:"),
         icons + QStringLiteral("Peripheral.png"), Peripheral, 1, 0, false},
        {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "audioVideoSetting:"),
         icons + QStringLiteral("AudioVideo.png"), AudioVideo, 0, 0, true},
        {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "otherSetting:"), icons + QStringLiteral("Other.png"),
         Other, 0, 0, true},
    };
    return d;
}

// The box text, for the translators of this context.
[[maybe_unused]] const char* const kGorvidTabTexts[] = {QT_TRANSLATE_NOOP("Gorvid::Gorvid_ConfigWidget", "Enable")};

} // namespace

Gorvid::Gorvid_ConfigWidget::Gorvid_ConfigWidget(QWidget* parent) : ConfigTabWidget(gorvidTabData(), parent)
{
    buildRows();
    using Toggle = void (Gorvid_ConfigWidget::*)(bool);
    // Each entry stands for one data row, in the table's order. Index i here and row i there must
    // be the same page, because the loop binds them by position.
    struct Row
    {
        ToolMenuButton** button;
        QCheckBox** box;
        Toggle toggle;
    };
    const Row rows[] = {
        {&contactsButton, &contactsCheckBox, &Gorvid_ConfigWidget::on_contactsCheckBox_toggled},
        {&systemButton, &systemCheckBox, &Gorvid_ConfigWidget::on_systemCheckBox_toggled},
        {&peripheralButton, &peripheralCheckBox, &Gorvid_ConfigWidget::on_peripheralCheckBox_toggled},
        {&audioVideoButton, &audioVideoCheckBox, &Gorvid_ConfigWidget::on_audioVideoCheckBox_toggled},
        {&otherButton, &otherCheckBox, &Gorvid_ConfigWidget::on_otherCheckBox_toggled},
    };
    // The downcast holds as long as the rows' buttons come from createRowButton, which here always
    // makes a ToolMenuButton.
    for (int i = 0; i < int(std::size(rows)); ++i) {
        *rows[i].button = static_cast<ToolMenuButton*>(button(i));
        *rows[i].box = box(i);
        connect(box(i), &QCheckBox::toggled, this, rows[i].toggle);
    }
    checkAllBoxes();
}

// The slots differ only in their bit; ticking contacts calls applyBox(0x40, true).
void Gorvid::Gorvid_ConfigWidget::on_contactsCheckBox_toggled(bool flag)
{
    applyBox(PageFlag::Contacts, flag);
}

void Gorvid::Gorvid_ConfigWidget::on_systemCheckBox_toggled(bool flag)
{
    applyBox(PageFlag::System, flag);
}

void Gorvid::Gorvid_ConfigWidget::on_peripheralCheckBox_toggled(bool flag)
{
    applyBox(PageFlag::Peripheral, flag);
}

void Gorvid::Gorvid_ConfigWidget::on_audioVideoCheckBox_toggled(bool flag)
{
    applyBox(PageFlag::AudioVideo, flag);
}

void Gorvid::Gorvid_ConfigWidget::on_otherCheckBox_toggled(bool flag)
{
    applyBox(PageFlag::Other, flag);
}

ConfigTabButton* Gorvid::Gorvid_ConfigWidget::createRowButton()
{
    return new ToolMenuButton;
}
