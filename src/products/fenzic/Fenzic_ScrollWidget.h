#pragma once
// The Fenzic screen page list.

#include "ScreenListWidget.h"

class Fenzic_ScrollWidget : public ScreenListWidget
{
    Q_OBJECT
public:
    explicit Fenzic_ScrollWidget(QWidget* parent);
};
