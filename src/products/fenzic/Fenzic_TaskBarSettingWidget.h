#pragma once
// The Fenzic task bar editor: the shared task bar page with Fenzic's six
// functions and pictures.

#include "TaskBarPage.h"

class Fenzic_TaskBarSettingWidget : public TaskBarPage
{
    Q_OBJECT
public:
    explicit Fenzic_TaskBarSettingWidget(QWidget* parent = nullptr);
};
