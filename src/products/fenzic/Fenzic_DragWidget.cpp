#include "Fenzic_DragWidget.h"

#include "FenzicLayoutProfile.h"
#include "Fenzic_DragIcon.h"

Fenzic_DragWidget::Fenzic_DragWidget(QWidget* parent) : PaletteWidget(fenzicLayoutProfile(), parent)
{
    init();
}

PaletteIcon* Fenzic_DragWidget::createAppEntry(const QPixmap& pixmap, const QString& displayText,
                                               const QString& matchText)
{
    return new Fenzic_DragIcon(pixmap, displayText, matchText, this);
}

PaletteIcon* Fenzic_DragWidget::createAppletEntry(const QPixmap& preview, const QPixmap& pixmap,
                                                  const QString& displayText, const QString& matchText)
{
    return new Fenzic_DragIcon(preview, pixmap, displayText, matchText, this);
}
