/*
 * Builds the pictures the products share: applet previews in several styles, gradient panels and
 * strips, arrow tips, frames, a house sign, the home-screen grid and the settings icons. Most
 * start from canvas() and go through paint(), so they are antialiased and transparent outside
 * their shapes. homeGrid and ruleCells paint directly and stay unantialiased. Applet previews take
 * their hue from a hash of the name, so an applet keeps its colour between runs, and they show a
 * span through spanNote only when the caption does not already state it.
 */
#include "Pictures.h"

#include "Paint.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <cmath>

namespace art {

QImage labelTile(const QColor& base, const QString& label)
{
    // The tile is a 64 px rounded square inset 4 px in 72, shaded from 25% lighter at the top to
    // 15% darker at the bottom, with the label in 26 px bold white.
    return paint(canvas(72, 72, QImage::Format_ARGB32), [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, 72);
        g.setColorAt(0, base.lighter(125));
        g.setColorAt(1, base.darker(115));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(4, 4, 64, 64), 14, 14);
        drawCentredText(p, QRect(4, 4, 64, 64), label, 26, Qt::white);
    });
}

QString spanNote(const AppletLabel& label)
{
    if (!label.span.isValid())
        return QString();
    // The pattern needs the caption to end in "(W x H)", with optional spaces and either case of
    // x. For example, a caption ending "(3x2)" with span 3×2 gives an empty note, while the same
    // caption with span 5×2 gives "5×2".
    static const QRegularExpression given(QStringLiteral("\\((\\d+)\\s*[xX]\\s*(\\d+)\\)$"));
    const QRegularExpressionMatch m = given.match(label.caption);
    if (m.hasMatch() && m.captured(1).toInt() == label.span.width() && m.captured(2).toInt() == label.span.height())
        return QString();
    return QStringLiteral("%1×%2").arg(label.span.width()).arg(label.span.height());
}

namespace {

// The span note on a dark plate in the middle of area, where there is one.
// Captions are not drawn: the program shows them beside or over the
// picture, in the user's language.
void drawLabelPlate(QPainter& p, const QRectF& area, const AppletLabel& label)
{
    // Only labels that ask for it get the note, and an empty note draws nothing.
    const QString note = label.spanNoteShown ? spanNote(label) : QString();
    if (note.isEmpty())
        return;
    // The text size is 22% of the area's height, held between 7 and 12 px: a height of 40 gives 8,
    // 34 gives 7 and 120 gives 12.
    const int size = qBound(7, int(area.height() * 0.22), 12);
    const QFontMetrics metrics(font(size, true));
    // The plate is the text plus 10 px across and 4 px down, but never wider than the area less 4
    // px or taller than it less 2 px, and it is centred in the area.
    QRectF plate(0, 0, qMin(area.width() - 4, metrics.horizontalAdvance(note) + 10.0),
                 qMin(area.height() - 2, metrics.height() + 4.0));
    plate.moveCenter(area.center());
    // save/restore keeps the plate's pen, brush and font from reaching the caller's painter.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 26, 36, 190));
    p.drawRoundedRect(plate, 4, 4);
    drawCentredText(p, plate.toAlignedRect(), note, size, QColor(255, 220, 120));
    p.restore();
}

} // namespace

QImage gridPreview(const QString& name, const QSize& size, const AppletLabel& label)
{
    const int w = size.width();
    const int h = size.height();
    return paint(canvas(w, h), [&](QPainter& p) {
        // The hue, from 0 to 359, comes from the name's MD5 word.
        const int hue = int(md5Word(name) % 360);
        // The 1 px inset keeps the 2 px outline inside the picture.
        QRectF panel(1, 1, w - 2, h - 2);
        p.setPen(QPen(QColor::fromHsv(hue, 200, 120), 2));
        p.setBrush(QColor::fromHsv(hue, 90, 230, 220));
        p.drawRoundedRect(panel, 8, 8);
        // One tile per cell the applet covers once placed.
        const QSize cells = label.span.isValid() ? label.span : QSize(1, 1);
        // The tiles share the area 4 px inside the outline. For example, 160×120 with span 2×2
        // gives a panel of 158×118 and an inside of 150×110, so the cells are 75×55 and each tile
        // is 72×52 with 1.5 px on every side.
        const QRectF inside = panel.adjusted(4, 4, -4, -4);
        const qreal cw = inside.width() / cells.width();
        const qreal ch = inside.height() / cells.height();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(hue, 170, 170, 230));
        for (int x = 0; x < cells.width(); ++x) {
            for (int y = 0; y < cells.height(); ++y)
                p.drawRoundedRect(QRectF(inside.left() + x * cw + 1.5, inside.top() + y * ch + 1.5, cw - 3, ch - 3),
                                  3, 3);
        }
        drawLabelPlate(p, panel, label);
    });
}

QImage cellBoard(const QString& name, const QSize& cells, const AppletLabel& label)
{
    // Each cell is a fixed 48×34 px, so a 3×2 span makes a 144×68 board.
    const int cw = 48;
    const int ch = 34;
    return paint(canvas(cells.width() * cw, cells.height() * ch), [&](QPainter& p) {
        const QColor base = QColor::fromHsv(sha1Seed(name) % 360, 90, 230);
        p.setPen(QPen(base.darker(150), 2));
        for (int x = 0; x < cells.width(); ++x) {
            for (int y = 0; y < cells.height(); ++y) {
                // The cells alternate in a checkerboard, with cells whose x + y is even getting
                // the 15% lighter shade.
                p.setBrush(((x + y) % 2) ? base : base.lighter(115));
                p.drawRoundedRect(QRectF(x * cw + 2, y * ch + 2, cw - 4, ch - 4), 5, 5);
            }
        }
        // The plate is centred over the whole board, not over one cell.
        drawLabelPlate(p, QRectF(0, 0, cells.width() * cw, cells.height() * ch), label);
    });
}

QImage titledPanel(const QString& name, const QSize& size, const AppletLabel& label)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        // Only the low byte of the MD5 word sets the hue, scaled to 0–358: a byte of 128 gives
        // 180.
        const QColor base = QColor::fromHsv(int((md5Word(name) & 0xff) * 360 / 256), 150, 200);
        const QRectF body(1, 1, size.width() - 2, size.height() - 2);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(255, 255, 255, 230));
        g.setColorAt(1, QColor(225, 230, 238, 230));
        p.setBrush(g);
        p.setPen(QPen(base.darker(120), 2));
        p.drawRoundedRect(body, 8, 8);
        // The title band is a third of the height, up to 22 px: a height of 55 gives 18 and 180
        // gives 22.
        const int band = qMin(22, size.height() / 3);
        QPainterPath top;
        top.addRoundedRect(body.adjusted(1, 1, -1, 0), 7, 7);
        // Clipping the rounded path to the band keeps its rounded top corners but cuts it off
        // square at the band's lower edge.
        p.setClipRect(QRectF(0, 0, size.width(), band));
        p.fillPath(top, base);
        p.setClipping(false);
        p.setPen(QPen(base.lighter(140), 1));
        // Faint rules are drawn every 14 px, starting 10 px under the band and stopping 6 px
        // before the bottom.
        for (int y = band + 10; y < size.height() - 6; y += 14)
            p.drawLine(10, y, size.width() - 10, y);
        // Unlike drawLabelPlate, this ignores spanNoteShown and shows any note as a 44×16 badge, 6
        // px in from the bottom-right corner.
        const QString note = spanNote(label);
        if (!note.isEmpty()) {
            const QRectF badge(size.width() - 50, size.height() - 22, 44, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(base);
            p.drawRoundedRect(badge, 5, 5);
            drawCentredText(p, badge.toRect(), note, 11, Qt::white);
        }
    });
}

QImage tiledPanel(const QString& name, const QSize& size, const AppletLabel& label)
{
    return paint(canvas(size.width(), size.height()), [&](QPainter& p) {
        const QColor base = QColor::fromHsv(sha1Seed(name) % 360, 120, 200, 235);
        p.setPen(QPen(base.darker(160), 2));
        p.setBrush(base);
        p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
        // The column and row counts round the size up to whole 95×65 cells: 250 wide gives 3
        // columns and 180 high gives 3 rows. The tiles then share the area 4 px inside the border,
        // about 80.67 px wide each in that example.
        const int cols = (size.width() + 94) / 95;
        const int rows = (size.height() + 64) / 65;
        const qreal cw = (size.width() - 8.0) / cols;
        const qreal ch = (size.height() - 8.0) / rows;
        p.setPen(Qt::NoPen);
        for (int x = 0; x < cols; ++x) {
            for (int y = 0; y < rows; ++y) {
                // Tiles whose x + y is even are whiter, with alpha 110 against 70.
                p.setBrush(QColor(255, 255, 255, (x + y) % 2 ? 70 : 110));
                p.drawRoundedRect(QRectF(4 + x * cw + 3, 4 + y * ch + 3, cw - 6, ch - 6), 6, 6);
            }
        }
        drawLabelPlate(p, QRectF(4, 4, size.width() - 8, size.height() - 8), label);
    });
}

QImage panel(const QSize& size, const QColor& top, const QColor& bottom, int radius)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        // The rounded rectangle covers the whole picture, so only its corners stay transparent.
        p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    });
}

QImage triangle(const QSize& size, bool pointsUp, bool pointsLeft, bool vertical, const QColor& colour)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        const qreal w = size.width();
        const qreal h = size.height();
        QPolygonF tip;
        // When vertical, the triangle has a 16 px base 2 px from one edge and its tip 2 px from
        // the other; pointsUp puts the tip at the top and pointsLeft is unused. When horizontal,
        // it has a 24 px base 8 px in from one side and its tip 8 px in from the other; pointsLeft
        // puts the tip on the left and pointsUp is unused.
        if (vertical) {
            const qreal cx = w / 2;
            tip << QPointF(cx - 8, pointsUp ? h - 2 : 2) << QPointF(cx + 8, pointsUp ? h - 2 : 2)
                << QPointF(cx, pointsUp ? 2 : h - 2);
        } else {
            const qreal cy = h / 2;
            tip << QPointF(pointsLeft ? w - 8 : 8, cy - 12) << QPointF(pointsLeft ? w - 8 : 8, cy + 12)
                << QPointF(pointsLeft ? 8 : w - 8, cy);
        }
        p.drawPolygon(tip);
    });
}

QImage frame(const QSize& size, const QColor& border, int width)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        // Light inside: the page list draws the screen numbers in black on it.
        p.setBrush(QColor(214, 222, 234));
        p.setPen(QPen(border, width));
        // Insetting by half the pen width keeps the whole stroke, which is centred on the outline,
        // inside the picture: width 4 on 100×60 gives the rectangle (2, 2, 96, 56).
        p.drawRoundedRect(QRectF(width / 2.0, width / 2.0, size.width() - width, size.height() - width), 5,
                          5);
    });
}

QImage house(const QSize& size, const QColor& colour)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        const qreal w = size.width();
        const qreal h = size.height();
        p.drawPolygon(poly({{w * 0.5, h * 0.08}, {w * 0.95, h * 0.5}, {w * 0.05, h * 0.5}}));
        // The body starts at 0.48 of the height, just above the roof's base at 0.5, so the two
        // overlap with no seam.
        p.drawRect(QRectF(w * 0.2, h * 0.48, w * 0.6, h * 0.45));
        p.setBrush(Qt::transparent);
        // Clear mode makes the door's pixels fully transparent, using the alpha channel that
        // Format_ARGB32 provides.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(QRectF(w * 0.42, h * 0.65, w * 0.16, h * 0.28));
    });
}

QImage homeGrid(const LayoutProfile& profile, const QColor& top, const QColor& bottom)
{
    QImage grid = panel(profile.gridSize, top, bottom);
    QPainter p(&grid);
    // The frames are drawn without antialiasing, one pixel wide, all of one
    // size: where the last column or row runs past the room items have, every
    // frame takes the size that room leaves the last one.
    const QSize cellSize(qMin(profile.cellSize.width(), profile.placeMaxRight - profile.cellOrigin.x() -
                                                            (profile.columns - 1) * profile.cellSize.width()),
                         qMin(profile.cellSize.height(), profile.placeMaxBottom - profile.cellOrigin.y() -
                                                             (profile.rows - 1) * profile.cellSize.height()));
    // Where that room is smaller than a placed application, the frame takes
    // the part of the room its picture covers too, so that neither a placed
    // icon nor an applet (which starts at the cell's origin) leaves an edge
    // of it showing, not even beside an icon's rounded corners.
    const LayoutPlacedIconLook& placed = profile.placedIcon;
    // For example, with origin x 15, cells 95 wide, 5 columns and placeMaxRight 460, the last
    // column has 460 − 15 − 380 = 65 px, so every frame is 65 wide.
    const QRect room(QPoint(), cellSize);
    const bool roomForIcon =
        cellSize.width() >= placed.appSize.width() && cellSize.height() >= placed.appSize.height();
    // Without room for an icon, the frame is the room's overlap with appPicture, pulled in 4 px on
    // every side.
    const QRect frame = roomForIcon ? room : (room & placed.appPicture).adjusted(4, 4, -4, -4);
    for (int c = 0; c < profile.columns; ++c) {
        for (int r = 0; r < profile.rows; ++r) {
            const QPoint origin(profile.cellOrigin.x() + c * profile.cellSize.width(),
                                profile.cellOrigin.y() + r * profile.cellSize.height());
            // Each frame moves to its cell's origin and shrinks by 2 px at the top-left and 3 px
            // at the bottom-right, so a 95×65 frame becomes 90×60.
            const QRect cell = frame.translated(origin).adjusted(2, 2, -3, -3);
            // A faint fill is drawn first, then the 1 px outline over it.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 16));
            p.drawRect(cell);
            p.setPen(QPen(QColor(255, 255, 255, 70), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
        }
    }
    return grid;
}

void drawTile(QPainter& p, int size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double m = size * 0.04;
    // The margin is 4% of the side and the corner radius 22%: at 52 px, this gives a 47.84 px
    // square with 11.44 px corners.
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.22, size * 0.22);
}

void drawBadge(QPainter& p, int size, const QColor& colour)
{
    // The gradient's centre sits up and left of the middle and fades from 35% lighter there to the
    // plain colour at 0.7 of the side, which gives the disc a highlight.
    QRadialGradient g(size * 0.4, size * 0.35, size * 0.7);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const double m = size * 0.04;
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
}

QImage settingIcon(int size, const QColor& colour, Backdrop backdrop, const Glyph& glyph)
{
    return paint(canvas(size, size), [&](QPainter& p) {
        // The backdrop is drawn first so that the glyph lies on top, and both get the same side.
        backdrop(p, size, colour);
        glyph(p, size);
    });
}

QImage strip(const QSize& size, const QColor& top, const QColor& bottom, const QColor& border, int radius)
{
    return paint(canvas(size.width(), size.height()), [&](QPainter& p) {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setPen(QPen(border, 2));
        p.setBrush(g);
        // The 1 px inset keeps the 2 px border inside the picture.
        p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), radius, radius);
    });
}

void ruleCells(QImage& image, const QPoint& origin, const QSize& cell, int columns, int rows,
               const QColor& colour)
{
    QPainter p(&image);
    p.setPen(QPen(colour, 1));
    const int right = origin.x() + cell.width() * columns;
    const int bottom = origin.y() + cell.height() * rows;
    // There are columns + 1 vertical lines and rows + 1 horizontal lines, so the block's outer
    // edges are ruled too: 5×3 cells take 6 and 4 lines. This painter has no antialiasing hint.
    for (int c = 0; c <= columns; ++c)
        p.drawLine(origin.x() + cell.width() * c, origin.y(), origin.x() + cell.width() * c, bottom);
    for (int r = 0; r <= rows; ++r)
        p.drawLine(origin.x(), origin.y() + cell.height() * r, right, origin.y() + cell.height() * r);
}

} // namespace art
