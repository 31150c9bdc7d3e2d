/*
 * Both constructors build a palette icon from Esquin's layout-profile palette entry.
 */
#include "Esquin_DragIcon.h"

#include "EsquinLayoutProfile.h"

Esquin_DragIcon::Esquin_DragIcon(const QPixmap& pixmap, const QString& text, const QString& name,
                                 QWidget* parent)
    : PaletteIcon(esquinLayoutProfile().paletteEntry, pixmap, text, name, parent)
{
}

// This form takes a separate pixmap to show while the icon is dragged.
Esquin_DragIcon::Esquin_DragIcon(const QPixmap& picture, const QPixmap& dragPixmap, const QString& text,
                                 const QString& name, QWidget* parent)
    : PaletteIcon(esquinLayoutProfile().paletteEntry, picture, dragPixmap, text, name, parent)
{
}
