#pragma once
// The Esquin layout editor as one widget: bench bar, grid editor, palette,
// page list and soft-key options at the Esquin places, wired to each other.

#include "Esquin_DragWidget.h"
#include "Esquin_DropWidget.h"
#include "Esquin_LayoutConfigWidget.h"
#include "Esquin_PanelWidget.h"
#include "Esquin_ScrollWidget.h"
#include "HomeScreenFrameOf.h"

class Esquin_ScreenLayout : public HomeScreenFrameOf<Esquin_PanelWidget, Esquin_DropWidget, Esquin_DragWidget,
                                                     Esquin_ScrollWidget, Esquin_LayoutConfigWidget>
{
    Q_OBJECT
public:
    using HomeScreenFrameOf::HomeScreenFrameOf;
};
