#pragma once
// Tab 0 of the Esquin page ("Config Setting"): an "Enable" box per page group,
// kept in step with Esquin::flagConfig. The rows are those of
// pageGroupRows(), in that order: box(0) contacts ... box(6) widget.

#include "ConfigTabData.h"
#include "ConfigTabWidget.h"

namespace Esquin {

class Esquin_ConfigWidget : public ConfigTabWidget
{
    Q_OBJECT
public:
    explicit Esquin_ConfigWidget(QWidget* parent);

public slots:
    void on_contactsCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Contacts, flag); }
    void on_layoutCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Layout, flag); }
    void on_screenCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Screen, flag); }
    void on_screenSaverCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::ScreenSaver, flag); }
    void on_languageCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Language, flag); }
    void on_otherCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Other, flag); }
    void on_taskbarCheckBox_toggled(bool flag) { applyBox(PageGroupFlag::Taskbar, flag); }

protected:
    QToolButton* createRowButton() override;
};

} // namespace Esquin
