#pragma once
// The Delmor layout editor as one widget: bench bar, grid editor, palette and
// page list at the Delmor places, wired to each other; no soft-key options.

#include "Delmor_DragWidget.h"
#include "Delmor_DropWidget.h"
#include "Delmor_PanelWidget.h"
#include "Delmor_ScrollWidget.h"
#include "HomeScreenFrameOf.h"

class Delmor_ScreenLayout
    : public HomeScreenFrameOf<Delmor_PanelWidget, Delmor_DropWidget, Delmor_DragWidget, Delmor_ScrollWidget>
{
    Q_OBJECT
public:
    using HomeScreenFrameOf::HomeScreenFrameOf;
};
