#pragma once
// A palette entry of one product: shaped by the entry look of the product's
// layout profile.

#include "PaletteIcon.h"

template <const LayoutProfile& (*Profile)()> class PaletteIconOf : public PaletteIcon
{
public:
    // An application entry.
    PaletteIconOf(const QPixmap& pixmap, const QString& displayText, const QString& matchText,
                  QWidget* parent)
        : PaletteIcon(Profile().paletteEntry, pixmap, displayText, matchText, parent)
    {
    }
    // An applet entry: preview shown in the palette, pixmap dragged.
    PaletteIconOf(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                  const QString& matchText, QWidget* parent)
        : PaletteIcon(Profile().paletteEntry, preview, pixmap, displayText, matchText, parent)
    {
    }
};
