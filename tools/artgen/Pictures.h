// The kinds of picture a product's table picks from: application icons,
// applet pictures, the layout editor's frame pieces and the settings pages'
// icons and strips. A new product reuses these or adds a kind here.
#pragma once

#include "Glyphs.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Application icons, in a hue and with a motif chosen by the name.
QImage hashedTile(const QString& name, int size); // rounded tile with a white glyph
QImage roundel(const QString& name, int size);    // disc with white rings or bars
// A hexagon in the name's hue with a short white label (DejaVu Sans), or
// with the name's initials.
QImage labelledHexagon(const QString& name, const QString& label, int size);
QImage initialsHexagon(const QString& name, int size);
// A rounded tile in the given colour with a short white label (DejaVu Sans).
QImage labelTile(const QColor& base, const QString& label);
// A grey disc holding a parcel: an application that came from a package.
QImage parcelDisc();

// Applet pictures in the name's hue.
QImage gridPreview(const QString& name, const QSize& size); // translucent panel, grid of cells
QImage cellBoard(const QString& name, const QSize& cells);  // one 48 x 34 tile per catalogue cell
QImage titledPanel(const QString& name, const QSize& size); // title band (DejaVu Sans) and ruled lines
QImage tiledPanel(const QString& name, const QSize& size);  // one tile per 95 x 65 cell covered

// Flat pieces of the layout editor.
QImage panel(const QSize& size, const QColor& top, const QColor& bottom, int radius = 0);
QImage triangle(const QSize& size, bool pointsUp, bool pointsLeft, bool vertical, const QColor& colour);
QImage frame(const QSize& size, const QColor& border, int width);
QImage house(const QSize& size, const QColor& colour);
// Rules the edges of columns x rows cells from origin on the image, one
// pixel wide and without antialiasing.
void ruleCells(QImage& image, const QPoint& origin, const QSize& cell, int columns, int rows,
               const QColor& colour);

// What a settings icon's glyph sits on.
using Backdrop = void (*)(QPainter& p, int size, const QColor& colour);
void drawTile(QPainter& p, int size, const QColor& colour);
void drawBadge(QPainter& p, int size, const QColor& colour);
QImage settingIcon(int size, const QColor& colour, Backdrop backdrop, const Glyph& glyph);

// The rounded strip behind the task bar's icons.
QImage strip(const QSize& size, const QColor& top, const QColor& bottom, const QColor& border, int radius);

} // namespace art
