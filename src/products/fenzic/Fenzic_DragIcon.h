#pragma once
// One entry of the Fenzic drag palette.

#include "FenzicLayoutProfile.h"
#include "PaletteIconOf.h"

class Fenzic_DragIcon : public PaletteIconOf<fenzicLayoutProfile>
{
    Q_OBJECT
public:
    using PaletteIconOf::PaletteIconOf;
};
