#pragma once
// One entry of the Esquin drag palette: an 80 by 80 application or a
// 100 by 80 applet.

#include "EsquinLayoutProfile.h"
#include "PaletteIconOf.h"

class Esquin_DragIcon : public PaletteIconOf<esquinLayoutProfile>
{
    Q_OBJECT
public:
    using PaletteIconOf::PaletteIconOf;
};
