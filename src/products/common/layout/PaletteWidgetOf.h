#pragma once
// The drag palette of one product: its entries are of the product's own
// entry class, which gives them the product's look.

#include "PaletteWidget.h"

template <class Entry> class PaletteWidgetOf : public PaletteWidget
{
protected:
    using PaletteWidget::PaletteWidget;

    PaletteIcon* createAppEntry(const QString& picturePath, const QString& displayText,
                                const QString& matchText) override
    {
        return new Entry(picturePath, displayText, matchText, this);
    }
    PaletteIcon* createAppletEntry(const QString& previewPath, const QString& picturePath,
                                   const QString& displayText, const QString& matchText) override
    {
        return new Entry(previewPath, picturePath, displayText, matchText, this);
    }
};
