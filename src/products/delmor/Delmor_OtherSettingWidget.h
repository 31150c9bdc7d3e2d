#pragma once
// The Delmor widget-order editor: the shared widget-order page with Delmor's
// icons and texts, the order alone (no dial-pad rows, no IP address), under
// its applet-type row.

#include "WidgetOrderPage.h"

class Delmor_OtherSettingWidget : public WidgetOrderPage
{
    Q_OBJECT
public:
    explicit Delmor_OtherSettingWidget(QWidget* parent = nullptr);
};
