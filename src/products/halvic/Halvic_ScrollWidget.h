#pragma once
// The Halvic screen page list: it deletes a screen only when the grid finds
// it empty, and never the call screen.

#include "ScreenListWidget.h"

class Halvic_ScrollWidget : public ScreenListWidget
{
    Q_OBJECT
public:
    explicit Halvic_ScrollWidget(QWidget* parent);
};
