#pragma once
// The Fenzic palette bench bar ("Add Icon", "Add Widget").

#include "PaletteBenchBar.h"

class Fenzic_PanelWidget : public PaletteBenchBar
{
    Q_OBJECT
public:
    explicit Fenzic_PanelWidget(QWidget* parent);
};
