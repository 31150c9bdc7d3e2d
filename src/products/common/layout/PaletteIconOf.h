#pragma once
// A palette entry of one product: shaped by the entry look of the product's
// layout profile.

#include "PaletteIcon.h"

template <const LayoutProfile& (*Profile)()> class PaletteIconOf : public PaletteIcon
{
public:
    // An application entry.
    PaletteIconOf(const QString& picturePath, const QString& displayText, const QString& matchText,
                  QWidget* parent)
        : PaletteIcon(Profile().paletteEntry, picturePath, displayText, matchText, parent)
    {
    }
    // An applet entry: preview shown in the palette, picture dragged.
    PaletteIconOf(const QString& previewPath, const QString& picturePath, const QString& displayText,
                  const QString& matchText, QWidget* parent)
        : PaletteIcon(Profile().paletteEntry, previewPath, picturePath, displayText, matchText, parent)
    {
    }
};
