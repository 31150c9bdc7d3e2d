#include "Pictures.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {

QImage hashedTile(const QString& name, int size)
{
    return paint(canvas(size, size), [&](QPainter& p) {
        const quint32 h = md5Word(name);
        const int hue = int(h % 360);
        const qreal m = size * 0.06;
        QRectF tile(m, m, size - 2 * m, size - 2 * m);
        QLinearGradient g(tile.topLeft(), tile.bottomLeft());
        g.setColorAt(0, QColor::fromHsv(hue, 120, 235));
        g.setColorAt(1, QColor::fromHsv(hue, 200, 160));
        p.setPen(QPen(QColor::fromHsv(hue, 220, 110), size / 36.0));
        p.setBrush(g);
        p.drawRoundedRect(tile, size * 0.2, size * 0.2);

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 225));
        const QPointF c = tile.center();
        const qreal r = size * 0.22;
        switch ((h >> 9) % 5) {
        case 0:
            p.drawEllipse(c, r, r);
            break;
        case 1:
            p.drawRoundedRect(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), r * 0.2, r * 0.2);
            break;
        case 2: {
            QPainterPath tri;
            tri.moveTo(c.x(), c.y() - r);
            tri.lineTo(c.x() + r, c.y() + r * 0.8);
            tri.lineTo(c.x() - r, c.y() + r * 0.8);
            tri.closeSubpath();
            p.drawPath(tri);
            break;
        }
        case 3:
            for (int i = 0; i < 3; ++i)
                p.drawRoundedRect(QRectF(c.x() - r, c.y() - r + i * r * 0.75, 2 * r, r * 0.45), 3, 3);
            break;
        default: {
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const qreal a = M_PI / 2 + i * M_PI / 5;
                const qreal rr = (i % 2) ? r * 0.45 : r;
                const QPointF pt(c.x() + rr * std::cos(a), c.y() - rr * std::sin(a));
                i ? star.lineTo(pt) : star.moveTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
        }
        }
    });
}

QImage roundel(const QString& name, int size)
{
    return paint(canvas(size, size), [&](QPainter& p) {
        const int seed = sha1Seed(name);
        const QColor base = QColor::fromHsv(seed % 360, 150, 210);
        const QRectF box(2, 2, size - 4, size - 4);
        p.setPen(QPen(base.darker(160), 2));
        p.setBrush(base);
        p.drawEllipse(box);
        p.setPen(QPen(QColor(255, 255, 255, 230), qMax(2, size / 14)));
        p.setBrush(Qt::NoBrush);
        const QPointF c = box.center();
        const qreal r = size * 0.28;
        if (seed & 1) {
            p.drawEllipse(c, r, r);
            p.drawEllipse(c, r / 2, r / 2);
        } else {
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(c.x() - r, c.y() + i * r / 1.5), QPointF(c.x() + r, c.y() + i * r / 1.5));
        }
    });
}

QImage initialsHexagon(const QString& name, int size)
{
    // The first letters of the first two words (a capital inside a word
    // starts a new one), or the first two letters of a single word.
    QString spaced;
    for (int i = 0; i < name.size(); ++i) {
        if (i > 0 && name.at(i).isUpper() && name.at(i - 1).isLower())
            spaced += QLatin1Char(' ');
        spaced += name.at(i);
    }
    QString initials;
    const QStringList words = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        if (initials.size() < 2 && word.at(0).isLetter())
            initials += word.at(0).toUpper();
    }
    if (initials.size() < 2 && !words.isEmpty() && words.first().size() > 1 && words.first().at(1).isLetter())
        initials = words.first().left(2);
    return labelledHexagon(name, initials, size);
}

QImage labelledHexagon(const QString& name, const QString& label, int size)
{
    return paint(canvas(size, size, QImage::Format_ARGB32), [&](QPainter& p) {
        const int hue = int(md5Word(name) % 360);
        const QPointF c(size / 2.0, size / 2.0);
        const qreal r = size * 0.47;
        QPainterPath hexagon;
        for (int i = 0; i < 6; ++i) {
            const qreal a = M_PI / 6 + i * M_PI / 3;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i ? hexagon.lineTo(pt) : hexagon.moveTo(pt);
        }
        hexagon.closeSubpath();
        QLinearGradient g(0, 0, size, size);
        g.setColorAt(0, QColor::fromHsv(hue, 110, 240));
        g.setColorAt(1, QColor::fromHsv(hue, 210, 150));
        p.setPen(QPen(QColor::fromHsv(hue, 230, 100), qMax(1.0, size / 30.0)));
        p.setBrush(g);
        p.drawPath(hexagon);
        drawCentredText(p, QRect(0, 0, size, size), label, size * 3 / 8, Qt::white);
    });
}

QImage labelTile(const QColor& base, const QString& label)
{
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

QImage parcelDisc()
{
    return paint(canvas(72, 72), [](QPainter& p) {
        p.setPen(QPen(QColor(80, 88, 96), 2));
        p.setBrush(QColor(128, 138, 150));
        p.drawEllipse(QRectF(3, 3, 66, 66));
        p.setPen(stroke(3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(22, 26, 28, 24));
        p.drawLine(QPointF(22, 34), QPointF(50, 34));
        p.drawLine(QPointF(36, 26), QPointF(36, 34));
    });
}

QImage gridPreview(const QString& name, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    return paint(canvas(w, h), [&](QPainter& p) {
        const int hue = int(md5Word(name) % 360);
        QRectF panel(1, 1, w - 2, h - 2);
        p.setPen(QPen(QColor::fromHsv(hue, 200, 120), 2));
        p.setBrush(QColor::fromHsv(hue, 90, 230, 220));
        p.drawRoundedRect(panel, 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(hue, 170, 170, 230));
        const int cell = qMax(10, qMin(w, h) / 4);
        for (int y = 6; y + cell - 4 <= h - 6; y += cell) {
            for (int x = 6; x + cell - 4 <= w - 6; x += cell)
                p.drawRoundedRect(QRectF(x, y, cell - 4, cell - 4), 3, 3);
        }
    });
}

QImage cellBoard(const QString& name, const QSize& cells)
{
    const int cw = 48;
    const int ch = 34;
    return paint(canvas(cells.width() * cw, cells.height() * ch), [&](QPainter& p) {
        const QColor base = QColor::fromHsv(sha1Seed(name) % 360, 90, 230);
        p.setPen(QPen(base.darker(150), 2));
        for (int x = 0; x < cells.width(); ++x) {
            for (int y = 0; y < cells.height(); ++y) {
                p.setBrush(((x + y) % 2) ? base : base.lighter(115));
                p.drawRoundedRect(QRectF(x * cw + 2, y * ch + 2, cw - 4, ch - 4), 5, 5);
            }
        }
    });
}

QImage titledPanel(const QString& name, const QSize& size)
{
    return paint(canvas(size.width(), size.height(), QImage::Format_ARGB32), [&](QPainter& p) {
        const QColor base = QColor::fromHsv(int((md5Word(name) & 0xff) * 360 / 256), 150, 200);
        const QRectF body(1, 1, size.width() - 2, size.height() - 2);
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(255, 255, 255, 230));
        g.setColorAt(1, QColor(225, 230, 238, 230));
        p.setBrush(g);
        p.setPen(QPen(base.darker(120), 2));
        p.drawRoundedRect(body, 8, 8);
        const int band = qMin(22, size.height() / 3);
        QPainterPath top;
        top.addRoundedRect(body.adjusted(1, 1, -1, 0), 7, 7);
        p.setClipRect(QRectF(0, 0, size.width(), band));
        p.fillPath(top, base);
        p.setClipping(false);
        QString title = name;
        title.remove(QStringLiteral(" applet"));
        drawCentredText(p, QRect(4, 0, size.width() - 8, band), title, qMax(8, band - 10), Qt::white);
        p.setPen(QPen(base.lighter(140), 1));
        for (int y = band + 10; y < size.height() - 6; y += 14)
            p.drawLine(10, y, size.width() - 10, y);
    });
}

QImage tiledPanel(const QString& name, const QSize& size)
{
    return paint(canvas(size.width(), size.height()), [&](QPainter& p) {
        const QColor base = QColor::fromHsv(sha1Seed(name) % 360, 120, 200, 235);
        p.setPen(QPen(base.darker(160), 2));
        p.setBrush(base);
        p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
        const int cols = (size.width() + 94) / 95;
        const int rows = (size.height() + 64) / 65;
        const qreal cw = (size.width() - 8.0) / cols;
        const qreal ch = (size.height() - 8.0) / rows;
        p.setPen(Qt::NoPen);
        for (int x = 0; x < cols; ++x) {
            for (int y = 0; y < rows; ++y) {
                p.setBrush(QColor(255, 255, 255, (x + y) % 2 ? 70 : 110));
                p.drawRoundedRect(QRectF(4 + x * cw + 3, 4 + y * ch + 3, cw - 6, ch - 6), 6, 6);
            }
        }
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
        p.drawRect(QRectF(w * 0.2, h * 0.48, w * 0.6, h * 0.45));
        p.setBrush(Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(QRectF(w * 0.42, h * 0.65, w * 0.16, h * 0.28));
    });
}

void drawTile(QPainter& p, int size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double m = size * 0.04;
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.22, size * 0.22);
}

void drawBadge(QPainter& p, int size, const QColor& colour)
{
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
    for (int c = 0; c <= columns; ++c)
        p.drawLine(origin.x() + cell.width() * c, origin.y(), origin.x() + cell.width() * c, bottom);
    for (int r = 0; r <= rows; ++r)
        p.drawLine(origin.x(), origin.y() + cell.height() * r, right, origin.y() + cell.height() * r);
}

} // namespace art
