#pragma once
// One entry of the Delmor drag palette, 70 by 80: an application or an
// applet.

#include "DelmorLayoutProfile.h"
#include "PaletteIconOf.h"

class Delmor_DragIcon : public PaletteIconOf<delmorLayoutProfile>
{
    Q_OBJECT
public:
    using PaletteIconOf::PaletteIconOf;
};
