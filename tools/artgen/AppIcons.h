// Application icons: the glyph of what a catalogue entry or Config Setting
// row stands for, in that thing's colour, on the product's backdrop. The
// names are the catalogues' func-names and the rows' page names; products
// that spell a thing differently ("Call History", "CallHistory") share it;
// a name without a glyph shows its initials.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

QImage glyphTile(const QString& name, int size);    // rounded square lit from above
QImage glyphDisc(const QString& name, int size);    // disc with a darker rim
QImage glyphHexagon(const QString& name, int size); // hexagon lit from the top left
// An applet's square picture: its glyph on a tile above a map of the home
// screen's grid (columns x rows cells) with the cells it covers lit.
QImage glyphCard(const QString& name, int size, const QSize& span, const QSize& grid);

} // namespace art
