#pragma once
// One entry of the Halvic drag palette: an 80 by 80 application or a
// 100 by 80 applet.

#include "HalvicLayoutProfile.h"
#include "PaletteIconOf.h"

class Halvic_DragIcon : public PaletteIconOf<halvicLayoutProfile>
{
    Q_OBJECT
public:
    using PaletteIconOf::PaletteIconOf;
};
