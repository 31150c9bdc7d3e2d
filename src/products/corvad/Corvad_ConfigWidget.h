#pragma once
// Tab 0 of the Corvad page ("Config Setting"): an "Enable" box per page group
// kept in step with Corvad::flagConfig. Six rows stand in three lines
// (contacts and call, layout and wallpapers, screen saver and maintenance);
// the account row, whose page has no tab, is built but never shown.

#include "ConfigTabWidget.h"

namespace Corvad {

class ConfigWidget : public ConfigTabWidget
{
    Q_OBJECT
public:
    explicit ConfigWidget(QWidget* parent);

    ConfigTabButton* phonebookButton;
    ConfigTabButton* layoutButton;
    ConfigTabButton* callButton;
    ConfigTabButton* screenButton;
    ConfigTabButton* accountButton;
    ConfigTabButton* screenSaverButton;
    ConfigTabButton* maintenanceButton;
    QCheckBox* phonebookCheckBox;
    QCheckBox* layoutCheckBox;
    QCheckBox* callCheckBox;
    QCheckBox* screenCheckBox;
    QCheckBox* accountCheckBox;
    QCheckBox* screenSaverCheckBox;
    QCheckBox* maintenanceCheckBox;

public slots:
    void on_phonebookCheckBox_toggled(bool flag);
    void on_layoutCheckBox_toggled(bool flag);
    void on_screenCheckBox_toggled(bool flag);
    void on_accountCheckBox_toggled(bool flag);
    void on_screenSaverCheckBox_toggled(bool flag);
    void on_maintenanceCheckBox_toggled(bool flag);
    void on_callCheckBox_toggled(bool flag);

protected:
    ConfigTabButton* createRowButton() override;
};

} // namespace Corvad
