#pragma once
// The Halvic palette bench bar ("Add Icon", "Add Widget").

#include "PaletteBenchBar.h"

class Halvic_PanelWidget : public PaletteBenchBar
{
    Q_OBJECT
public:
    explicit Halvic_PanelWidget(QWidget* parent);
};
