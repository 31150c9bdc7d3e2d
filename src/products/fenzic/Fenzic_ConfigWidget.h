#pragma once
// Tab 0 of the Fenzic page: the "Enable" box of each settings page group,
// kept in step with Fenzic::flagConfig. The rows are those of
// pageGroupRows(), in that order.

#include "ConfigTabData.h"
#include "ConfigTabWidget.h"

class QCheckBox;

namespace Fenzic {

class ToolMenuButton;

class Fenzic_ConfigWidget : public ConfigTabWidget
{
    Q_OBJECT
public:
    explicit Fenzic_ConfigWidget(QWidget* parent);

public slots:
    void on_contactsCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Contacts, flag); }
    void on_layoutCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Layout, flag); }
    void on_screenCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Screen, flag); }
    void on_screenSaverCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::ScreenSaver, flag); }
    void on_languageCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Language, flag); }
    void on_otherCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Other, flag); }
    void on_taskbarCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Taskbar, flag); }

public:
    ToolMenuButton* contactsButton = nullptr;
    ToolMenuButton* layoutButton = nullptr;
    ToolMenuButton* otherButton = nullptr;
    ToolMenuButton* screenButton = nullptr;
    ToolMenuButton* screenSaverButton = nullptr;
    ToolMenuButton* languageButton = nullptr;
    ToolMenuButton* taskbarButton = nullptr;
    QCheckBox* contactsCheckBox = nullptr;
    QCheckBox* layoutCheckBox = nullptr;
    QCheckBox* otherCheckBox = nullptr;
    QCheckBox* screenCheckBox = nullptr;
    QCheckBox* screenSaverCheckBox = nullptr;
    QCheckBox* languageCheckBox = nullptr;
    QCheckBox* taskbarCheckBox = nullptr;

protected:
    QToolButton* createRowButton() override;
};

} // namespace Fenzic
