// The kinds of picture a product's table picks from: application icons,
// applet pictures, the layout editor's frame pieces and the settings pages'
// icons and strips. A new product reuses these or adds a kind here.
#pragma once

#include "Glyphs.h"
#include "LayoutProfile.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Application icons with a glyph are in AppIcons.h.
// A rounded tile in the given colour with a short white label (DejaVu Sans).
QImage labelTile(const QColor& base, const QString& label);

// What an applet's pictures say: the caption the palette gives it and the
// cells it covers once placed (invalid where not known).
struct AppletLabel
{
    QString caption;
    QSize span;
    // The span note is left out of a picture the program draws the caption over.
    bool spanNoteShown = true;
};
// The span as "3×2" where the caption does not already give it, else "".
QString spanNote(const AppletLabel& label);

// Applet pictures in the name's hue, each showing its label.
QImage gridPreview(const QString& name, const QSize& size, const AppletLabel& label); // panel of the cells spanned
QImage cellBoard(const QString& name, const QSize& cells, const AppletLabel& label);  // a 48 x 34 tile per catalogue cell
QImage titledPanel(const QString& name, const QSize& size, const AppletLabel& label); // title band and ruled lines
QImage tiledPanel(const QString& name, const QSize& size, const AppletLabel& label);  // a tile per 95 x 65 cell covered

// A home screen of the profile's grid size: a gradient and a frame round
// each of its cells, cut where the cells run past the room items have.
QImage homeGrid(const LayoutProfile& profile, const QColor& top, const QColor& bottom);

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
