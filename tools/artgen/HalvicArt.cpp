// Halvic: hexagons with the entry's initials in the menu and on the Config
// Setting tab, applets as titled panels of their catalogue cells. The layout
// and settings pictures come with those pages.
#include "ProductArt.h"

namespace art {

namespace {

// An applet in the menu tree: a titled panel of 56 by 40 pixels per cell.
QImage appletPanel(const QString& name, const QSize& cells)
{
    return titledPanel(name, QSize(cells.width() * 56, cells.height() * 40));
}

} // namespace

ProductArt halvicArt()
{
    return {
        QStringLiteral("Halvic"),
        {initialsHexagon,
         appletPanel,
         [] { return initialsHexagon(QStringLiteral("Third App"), 72); },
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}},
        {},
        {},
    };
}

} // namespace art
