#pragma once
// The Esquin palette bench bar ("Add Icon", "Add Widget").

#include "PaletteBenchBar.h"

class Esquin_PanelWidget : public PaletteBenchBar
{
    Q_OBJECT
public:
    explicit Esquin_PanelWidget(QWidget* parent);
};
