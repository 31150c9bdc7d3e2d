#pragma once
// The Esquin screen page list.

#include "ScreenListWidget.h"

class Esquin_ScrollWidget : public ScreenListWidget
{
    Q_OBJECT
public:
    explicit Esquin_ScrollWidget(QWidget* parent);
};
