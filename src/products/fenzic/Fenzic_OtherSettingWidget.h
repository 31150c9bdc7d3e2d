#pragma once
// The Fenzic widget-order editor: the shared widget-order page with Fenzic's
// settings, icons and choice lists.

#include "WidgetOrderPage.h"

class Fenzic_OtherSettingWidget : public WidgetOrderPage
{
    Q_OBJECT
public:
    explicit Fenzic_OtherSettingWidget(QWidget* parent = nullptr);
};
