/*
 * Passes both constructor forms, with or without a separate preview pixmap, straight to the shared
 * palette icon base, adding nothing of its own.
 */
#include "Fenzic_DragIcon.h"

Fenzic_DragIcon::Fenzic_DragIcon(const QPixmap& pixmap, const QString& displayText, const QString& matchText,
                                 QWidget* parent)
    : PaletteIcon(pixmap, displayText, matchText, parent)
{
}

Fenzic_DragIcon::Fenzic_DragIcon(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                                 const QString& matchText, QWidget* parent)
    : PaletteIcon(preview, pixmap, displayText, matchText, parent)
{
}
