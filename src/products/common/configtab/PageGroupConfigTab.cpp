/*
 * Links the generic rows to the seven named members and toggle slots by matching each row's mask
 * against a fixed group table, so the rows may come in any order. It then checks every box.
 */
#include "PageGroupConfigTab.h"

#include "ConfigTabButton.h"

#include <QCheckBox>

PageGroupConfigTab::PageGroupConfigTab(ConfigTabData tabData, QWidget* parent)
    : ConfigTabWidget(std::move(tabData), parent)
{
}

void PageGroupConfigTab::build()
{
    buildRows();
    using Toggle = void (PageGroupConfigTab::*)(bool);
    struct Group
    {
        unsigned char mask;
        ConfigTabButton** button;
        QCheckBox** box;
        Toggle toggle;
    };
    using namespace PageGroupFlag;
    const Group groups[] = {
        {Contacts, &contactsButton, &contactsCheckBox, &PageGroupConfigTab::on_contactsCheckBox_toggled},
        {Layout, &layoutButton, &layoutCheckBox, &PageGroupConfigTab::on_layoutCheckBox_toggled},
        {Screen, &screenButton, &screenCheckBox, &PageGroupConfigTab::on_screenCheckBox_toggled},
        {ScreenSaver, &screenSaverButton, &screenSaverCheckBox,
         &PageGroupConfigTab::on_screenSaverCheckBox_toggled},
        {Language, &languageButton, &languageCheckBox, &PageGroupConfigTab::on_languageCheckBox_toggled},
        {Other, &otherButton, &otherCheckBox, &PageGroupConfigTab::on_otherCheckBox_toggled},
        {Taskbar, &taskbarButton, &taskbarCheckBox, &PageGroupConfigTab::on_taskbarCheckBox_toggled},
    };
    const QVector<ConfigTabRow>& rows = data().rows;
    for (int i = 0; i < rows.size(); ++i) {
        // A row whose mask matches no group stays unnamed and unconnected. When two rows share one
        // mask, the later row is the one named, and both are connected.
        for (const Group& g : groups) {
            if (g.mask != rows.at(i).mask)
                continue;
            *g.button = button(i);
            *g.box = box(i);
            connect(box(i), &QCheckBox::toggled, this, g.toggle);
        }
    }
    // Checking comes after connecting, so each box that becomes checked sets its bit through its
    // slot.
    checkAllBoxes();
}
