#pragma once
// The Halvic widget-settings editor: the shared widget-order page with
// Halvic's icons and texts, without the dial-pad rows; the IP address box is
// kept but not shown.

#include "WidgetOrderPage.h"

class Halvic_OtherSettingWidget : public WidgetOrderPage
{
    Q_OBJECT
public:
    explicit Halvic_OtherSettingWidget(QWidget* parent = nullptr);
};
