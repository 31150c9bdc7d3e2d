#pragma once
// One entry of the Esquin drag palette: an 80 by 80 application or a
// 100 by 80 applet.

#include "PaletteIcon.h"

class Esquin_DragIcon : public PaletteIcon
{
    Q_OBJECT
public:
    // An application entry.
    Esquin_DragIcon(const QPixmap& pixmap, const QString& text, const QString& name, QWidget* parent);
    // An applet entry: picture shown in the palette, dragPixmap dragged.
    Esquin_DragIcon(const QPixmap& picture, const QPixmap& dragPixmap, const QString& text,
                    const QString& name, QWidget* parent);
};
