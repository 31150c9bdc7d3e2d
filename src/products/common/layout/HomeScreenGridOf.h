#pragma once
// The grid editor of one product: the icons it places are of the product's
// own icon class, so that they translate in its context.

#include "HomeScreenGrid.h"

template <class Icon> class HomeScreenGridOf : public HomeScreenGrid
{
protected:
    using HomeScreenGrid::HomeScreenGrid;

    HomeScreenIcon* createIcon(const QString& matchText, const QString& displayText, const QString& type,
                               const QPixmap& pixmap) override
    {
        return new Icon(matchText, displayText, type, pixmap, this);
    }
};
