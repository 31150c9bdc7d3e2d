#pragma once
// The Gorvid palette bench bar ("Add Icon", "Add Widget").

#include "PaletteBenchBar.h"

class Gorvid_PanelWidget : public PaletteBenchBar
{
    Q_OBJECT
public:
    explicit Gorvid_PanelWidget(QWidget* parent);
};
