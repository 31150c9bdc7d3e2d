#pragma once
// Tab 0 of the Gorvid page ("Config Setting"): an "Enable" box per optional
// page, kept in step with Gorvid::flagConfig. Contacts and system stand side
// by side, peripheral below; the audio/video and other rows, whose pages
// this product never builds, are built but never shown.

#include "ConfigTabWidget.h"

class QCheckBox;

namespace Gorvid {

class ToolMenuButton;

class Gorvid_ConfigWidget : public ConfigTabWidget
{
    Q_OBJECT
public:
    explicit Gorvid_ConfigWidget(QWidget* parent);

public slots:
    void on_contactsCheckBox_toggled(bool flag);
    void on_systemCheckBox_toggled(bool flag);
    void on_peripheralCheckBox_toggled(bool flag);
    void on_audioVideoCheckBox_toggled(bool flag);
    void on_otherCheckBox_toggled(bool flag);

public:
    ToolMenuButton* contactsButton = nullptr;
    ToolMenuButton* systemButton = nullptr;
    ToolMenuButton* peripheralButton = nullptr;
    ToolMenuButton* audioVideoButton = nullptr;
    ToolMenuButton* otherButton = nullptr;
    QCheckBox* contactsCheckBox = nullptr;
    QCheckBox* systemCheckBox = nullptr;
    QCheckBox* peripheralCheckBox = nullptr;
    QCheckBox* audioVideoCheckBox = nullptr;
    QCheckBox* otherCheckBox = nullptr;

protected:
    ConfigTabButton* createRowButton() override;
};

} // namespace Gorvid
