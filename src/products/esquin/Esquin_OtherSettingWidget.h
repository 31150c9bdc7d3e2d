#pragma once
// The Esquin widget-settings editor: the shared widget-order page with
// Esquin's icons and texts.

#include "WidgetOrderPage.h"

class Esquin_OtherSettingWidget : public WidgetOrderPage
{
    Q_OBJECT
public:
    explicit Esquin_OtherSettingWidget(QWidget* parent = nullptr);
};
