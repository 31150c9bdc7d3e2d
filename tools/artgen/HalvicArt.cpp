// Halvic: hexagons with the entry's initials, or a code where names share
// them, in the menu and on the Config Setting tab; applets as titled panels
// of their catalogue cells. The layout and settings pictures come with those
// pages.
#include "ProductArt.h"

#include <algorithm>

namespace art {

namespace {

// An applet in the menu tree: a titled panel of 56 by 40 pixels per cell.
QImage appletPanel(const QString& name, const QSize& cells)
{
    return titledPanel(name, QSize(cells.width() * 56, cells.height() * 40));
}

// Names whose initials another name has too: the Config Setting rows and a
// few applications.
const struct
{
    const char* name;
    const char* code;
} kCodes[] = {{"Contacts", "Ct"}, {"Advance", "Wg"},    {"Layout", "Ly"},
              {"Screen", "Wp"},   {"Taskbar", "Tb"},    {"ScreenSaver", "Sv"},
              {"Language", "Ln"}, {"Conference", "Cf"}, {"VT Market", "VT"}};

QImage codedHexagon(const QString& name, int size)
{
    const auto* found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [&name](const auto& c) { return name == QLatin1String(c.name); });
    return found == std::end(kCodes) ? initialsHexagon(name, size)
                                     : labelledHexagon(name, QLatin1String(found->code), size);
}

} // namespace

ProductArt halvicArt()
{
    return {
        QStringLiteral("Halvic"),
        {codedHexagon,
         appletPanel,
         [] { return initialsHexagon(QStringLiteral("Third App"), 72); },
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}},
        {},
        {},
    };
}

} // namespace art
