#pragma once
// One entry of the Fenzic drag palette.

#include "PaletteIcon.h"

class Fenzic_DragIcon : public PaletteIcon
{
    Q_OBJECT
public:
    Fenzic_DragIcon(const QPixmap& pixmap, const QString& displayText, const QString& matchText,
                    QWidget* parent);
    Fenzic_DragIcon(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                    const QString& matchText, QWidget* parent);
};
