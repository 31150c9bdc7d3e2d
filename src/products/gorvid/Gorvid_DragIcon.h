#pragma once
// One entry of the Gorvid drag palette: an 80 by 80 application or a
// 100 by 80 applet.

#include "GorvidLayoutProfile.h"
#include "PaletteIconOf.h"

class Gorvid_DragIcon : public PaletteIconOf<gorvidLayoutProfile>
{
    Q_OBJECT
public:
    using PaletteIconOf::PaletteIconOf;
};
