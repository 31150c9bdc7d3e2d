#pragma once
// The task bar page ("TaskBar Setting") of the products that use the shared
// task bar editor: taskbar_config.xml, under the name an opened package
// gives for the products that take one.

#include "ConfigPageSetting.h"
#include "TaskBarPage.h"

class TaskBarSetting : public ConfigPageSetting<TaskBarPage>
{
    Q_OBJECT
public:
    using ConfigPageSetting::ConfigPageSetting;
};
