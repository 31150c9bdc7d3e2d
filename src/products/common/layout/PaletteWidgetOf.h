#pragma once
// The drag palette of one product: its entries are of the product's own
// entry class, which gives them the product's look.

#include "PaletteWidget.h"

template <class Entry> class PaletteWidgetOf : public PaletteWidget
{
protected:
    using PaletteWidget::PaletteWidget;

    PaletteIcon* createAppEntry(const QPixmap& pixmap, const QString& displayText,
                                const QString& matchText) override
    {
        return new Entry(pixmap, displayText, matchText, this);
    }
    PaletteIcon* createAppletEntry(const QPixmap& preview, const QPixmap& pixmap, const QString& displayText,
                                   const QString& matchText) override
    {
        return new Entry(preview, pixmap, displayText, matchText, this);
    }
};
