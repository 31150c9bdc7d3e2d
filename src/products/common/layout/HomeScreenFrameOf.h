#pragma once
// The layout editor frame of one product: it creates the product's own
// parts, in the order that decides which lies above which, into the fields
// the product's class is known by, and places them where the profile of the
// product's grid says.

#include "HomeScreenFrame.h"
#include "LayoutProfile.h"

template <class Panel, class Drop, class Drag, class Scroll, class SoftKeys>
class HomeScreenFrameOf : public HomeScreenFrame
{
public:
    explicit HomeScreenFrameOf(QWidget* parent) : HomeScreenFrame(parent)
    {
        panelWidget = new Panel(this);
        dropWidget = new Drop(this);
        dragWidget = new Drag(this);
        scrollWidget = new Scroll(this);
        layoutConfigWidget = new SoftKeys(this);
        assemble(panelWidget, dropWidget, dragWidget, scrollWidget, layoutConfigWidget,
                 dropWidget->profile().frame);
    }

    Panel* panelWidget = nullptr;
    Drop* dropWidget = nullptr;
    Drag* dragWidget = nullptr;
    Scroll* scrollWidget = nullptr;
    SoftKeys* layoutConfigWidget = nullptr;
};
