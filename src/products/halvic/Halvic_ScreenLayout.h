#pragma once
// The Halvic layout editor as one widget: bench bar, grid editor, palette and
// page list at the Halvic places, wired to each other; no soft-key options.

#include "Halvic_DragWidget.h"
#include "Halvic_DropWidget.h"
#include "Halvic_PanelWidget.h"
#include "Halvic_ScrollWidget.h"
#include "HomeScreenFrameOf.h"

class Halvic_ScreenLayout
    : public HomeScreenFrameOf<Halvic_PanelWidget, Halvic_DropWidget, Halvic_DragWidget, Halvic_ScrollWidget>
{
    Q_OBJECT
public:
    using HomeScreenFrameOf::HomeScreenFrameOf;
};
