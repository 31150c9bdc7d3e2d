#pragma once
// A stand-in for an Askel page whose editor is not built yet: it has the
// page's name and file, shows an empty tab and writes nothing, so the page's
// file is simply absent from the package. Each real page replaces its
// stand-in base by its own editor.

#include "Setting.h"

#include <QWidget>

class AskelPendingPage : public Setting
{
public:
    using Setting::Setting;

    void createWidget() override
    {
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    void readFormerConfigFile() override {}
    void setFormerValues() override {}
    bool saveResult() override { return true; }
};
