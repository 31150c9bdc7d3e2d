#pragma once
// The Gorvid layout editor as one widget: bench bar, grid editor, palette and
// page list at the Gorvid places, wired to each other; no soft-key options.

#include "Gorvid_DragWidget.h"
#include "Gorvid_DropWidget.h"
#include "Gorvid_PanelWidget.h"
#include "Gorvid_ScrollWidget.h"
#include "HomeScreenFrameOf.h"

class Gorvid_ScreenLayout
    : public HomeScreenFrameOf<Gorvid_PanelWidget, Gorvid_DropWidget, Gorvid_DragWidget, Gorvid_ScrollWidget>
{
    Q_OBJECT
public:
    using HomeScreenFrameOf::HomeScreenFrameOf;
};
