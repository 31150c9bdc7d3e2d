#pragma once
// The Halvic task bar editor: the shared task bar page with Halvic's six
// functions and pictures.

#include "TaskBarPage.h"

class Halvic_TaskBarSettingWidget : public TaskBarPage
{
    Q_OBJECT
public:
    explicit Halvic_TaskBarSettingWidget(QWidget* parent = nullptr);
};
