#pragma once
// The Delmor palette bench bar ("Add Icon", "Add Widget"), 480 by 32.

#include "PaletteBenchBar.h"

class Delmor_PanelWidget : public PaletteBenchBar
{
    Q_OBJECT
public:
    explicit Delmor_PanelWidget(QWidget* parent);
};
