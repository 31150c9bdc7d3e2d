#pragma once
// The Fenzic layout editor as one widget: bench bar, grid editor, palette,
// page list and soft-key panel at the Fenzic places, wired to each other.

#include "Fenzic_DragWidget.h"
#include "Fenzic_DropWidget.h"
#include "Fenzic_LayoutConfigWidget.h"
#include "Fenzic_PanelWidget.h"
#include "Fenzic_ScrollWidget.h"
#include "HomeScreenFrameOf.h"

class Fenzic_ScreenLayout : public HomeScreenFrameOf<Fenzic_PanelWidget, Fenzic_DropWidget, Fenzic_DragWidget,
                                                     Fenzic_ScrollWidget, Fenzic_LayoutConfigWidget>
{
    Q_OBJECT
public:
    using HomeScreenFrameOf::HomeScreenFrameOf;
};
