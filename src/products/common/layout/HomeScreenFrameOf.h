#pragma once
// The layout editor frame of one product: it creates the product's own
// parts, in the order that decides which lies above which, into the fields
// the product's class is known by, and places them where the profile of the
// product's grid says. A product without soft-key options leaves SoftKeys out.

#include "HomeScreenFrame.h"
#include "LayoutProfile.h"

// The four parts every product has, created in this order.
template <class Panel, class Drop, class Drag, class Scroll> class HomeScreenPartsOf : public HomeScreenFrame
{
public:
    Panel* panelWidget = nullptr;
    Drop* dropWidget = nullptr;
    Drag* dragWidget = nullptr;
    Scroll* scrollWidget = nullptr;

protected:
    explicit HomeScreenPartsOf(QWidget* parent) : HomeScreenFrame(parent)
    {
        panelWidget = new Panel(this);
        dropWidget = new Drop(this);
        dragWidget = new Drag(this);
        scrollWidget = new Scroll(this);
    }
};

template <class Panel, class Drop, class Drag, class Scroll, class SoftKeys = void>
class HomeScreenFrameOf : public HomeScreenPartsOf<Panel, Drop, Drag, Scroll>
{
public:
    explicit HomeScreenFrameOf(QWidget* parent) : HomeScreenPartsOf<Panel, Drop, Drag, Scroll>(parent)
    {
        layoutConfigWidget = new SoftKeys(this);
        this->assemble(this->panelWidget, this->dropWidget, this->dragWidget, this->scrollWidget,
                       layoutConfigWidget, this->dropWidget->profile().frame);
    }

    SoftKeys* layoutConfigWidget = nullptr;
};

template <class Panel, class Drop, class Drag, class Scroll>
class HomeScreenFrameOf<Panel, Drop, Drag, Scroll, void> : public HomeScreenPartsOf<Panel, Drop, Drag, Scroll>
{
public:
    explicit HomeScreenFrameOf(QWidget* parent) : HomeScreenPartsOf<Panel, Drop, Drag, Scroll>(parent)
    {
        this->assemble(this->panelWidget, this->dropWidget, this->dragWidget, this->scrollWidget, nullptr,
                       this->dropWidget->profile().frame);
    }
};
