#pragma once
// The Esquin task bar editor: the shared task bar page with Esquin's six
// functions and pictures.

#include "TaskBarPage.h"

class Esquin_TaskBarSettingWidget : public TaskBarPage
{
    Q_OBJECT
public:
    explicit Esquin_TaskBarSettingWidget(QWidget* parent = nullptr);
};
