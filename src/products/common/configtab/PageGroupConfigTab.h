#pragma once
// The Config Setting tab of the products whose flags byte has the seven page
// groups of PageGroupFlag: a named box and button per group, each box wired
// to its group's named slot. A product's tab gives its rows (where they stand,
// which are hidden) and its row buttons, then calls build().

#include "ConfigTabData.h"
#include "ConfigTabWidget.h"

class ConfigTabButton;
class QCheckBox;

class PageGroupConfigTab : public ConfigTabWidget
{
    Q_OBJECT
public:
    // rows: one per page group, in the order the boxes are connected,
    // checked and re-synced.
    PageGroupConfigTab(ConfigTabData tabData, QWidget* parent);

public slots:
    void on_contactsCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Contacts, flag); }
    void on_layoutCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Layout, flag); }
    void on_screenCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Screen, flag); }
    void on_screenSaverCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::ScreenSaver, flag); }
    void on_languageCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Language, flag); }
    void on_otherCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Other, flag); }
    void on_taskbarCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Taskbar, flag); }

public:
    ConfigTabButton* contactsButton = nullptr;
    ConfigTabButton* layoutButton = nullptr;
    ConfigTabButton* otherButton = nullptr;
    ConfigTabButton* screenButton = nullptr;
    ConfigTabButton* screenSaverButton = nullptr;
    ConfigTabButton* languageButton = nullptr;
    ConfigTabButton* taskbarButton = nullptr;
    QCheckBox* contactsCheckBox = nullptr;
    QCheckBox* layoutCheckBox = nullptr;
    QCheckBox* otherCheckBox = nullptr;
    QCheckBox* screenCheckBox = nullptr;
    QCheckBox* screenSaverCheckBox = nullptr;
    QCheckBox* languageCheckBox = nullptr;
    QCheckBox* taskbarCheckBox = nullptr;

protected:
    // Builds the rows, names them, connects each box to its slot and checks
    // every box, which sets the seven bits before the page listens.
    void build();
};
