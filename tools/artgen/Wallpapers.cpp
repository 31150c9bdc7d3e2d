/*
 * Paints four kinds of wallpaper into RGB32 images of the requested size, each picture depending
 * only on its number and size. Every function derives a base hue from the number, lays a
 * background (a gradient or a flat fill) and then draws translucent or solid shapes over it with
 * the pen turned off. Each one ends its painter before returning the image. The functions share no
 * state and may be called in any order.
 */
#include "Wallpapers.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {

QImage softDiscs(int n, const QSize& size)
{
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Multiplying by 47 spreads neighbouring numbers around the hue circle: n=1 gives 47, and n=8
    // gives 376 % 360 = 16.
    const int hue = (n * 47) % 360;
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor::fromHsv(hue, 150, 90));
    bg.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 190, 200));
    p.fillRect(image.rect(), bg);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The five discs step across the width at 15, 33, 51, 69 and 87 percent and sway up to 90
        // px either way with sin(n + i), so some may reach past the edge.
        const double cx = w * (0.15 + 0.18 * i) + 90 * std::sin(n + i);
        const double cy = h * (0.3 + 0.4 * std::fabs(std::sin(n * 0.7 + i)));
        // The radius cycles through 120, 160, 200 and 240 as (n + i) % 4 runs from 0 to 3.
        const double r = 120 + 40 * ((n + i) % 4);
        QRadialGradient disc(cx, cy, r);
        disc.setColorAt(0, QColor(255, 255, 255, 70));
        disc.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(disc);
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    // The wave is sampled every 40 px around 75% of the height, and the path is then closed down
    // to the bottom corners so everything beneath it is filled.
    QPainterPath wave(QPointF(0, h * 0.75));
    for (int x = 0; x <= w; x += 40)
        wave.lineTo(x, h * 0.75 + 60 * std::sin(x / 180.0 + n));
    wave.lineTo(w, h);
    wave.lineTo(0, h);
    wave.closeSubpath();
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 120, 60, 120));
    p.drawPath(wave);
    p.end();
    return image;
}

QImage flatBands(int n, const QSize& size)
{
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    const int hue = (n * 71) % 360;
    // The image is filled before the painter is opened, so the bands are drawn over a flat colour.
    image.fill(QColor::fromHsv(hue, 120, 70));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor::fromHsv((hue + 25 * (i + 1)) % 360, 140, 90 + 35 * i));
        QPainterPath band;
        // Each band starts 17% of the height lower than the one before and is painted over it with
        // a brighter value: 90, 125, 160, then 195.
        band.moveTo(0, h * (0.35 + 0.17 * i));
        band.cubicTo(w * 0.3, h * (0.2 + 0.17 * i), w * 0.7, h * (0.5 + 0.17 * i), w, h * (0.3 + 0.17 * i));
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.setBrush(QColor(255, 255, 255, 200));
    // The moon's x position steps by 12% of the width with n % 5, from 20% to 68%.
    p.drawEllipse(QPointF(w * (0.2 + 0.12 * (n % 5)), h * 0.22), 70, 70);
    p.end();
    return image;
}

QImage hills(int n, const QSize& size)
{
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = (200 + n * 29) % 360;
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor::fromHsv(hue, 170, 120));
    sky.setColorAt(0.6, QColor::fromHsv((hue + 30) % 360, 90, 230));
    sky.setColorAt(1, QColor::fromHsv((hue + 50) % 360, 60, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    // The sun moves across 15% to 78% of the width with n % 10, and down 22% to 31% of the height
    // with n % 4.
    const QPointF sun(w * (0.15 + 0.07 * (n % 10)), h * (0.22 + 0.03 * (n % 4)));
    QRadialGradient glow(sun, 160);
    glow.setColorAt(0, QColor(255, 250, 225, 235));
    glow.setColorAt(0.35, QColor(255, 240, 200, 120));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(sun, 160, 160);
    for (int layer = 0; layer < 3; ++layer) {
        // Hill bases sit at 55, 68 and 81 percent of the height. Later layers cover the earlier
        // ones and grow darker (value 150, 110, 70) and more saturated.
        const double base = h * (0.55 + 0.13 * layer);
        QPainterPath hill(QPointF(0, base));
        for (int x = 0; x <= w; x += 24) {
            const double y = base - 55 * std::sin(x / (130.0 + 40 * layer) + n * 0.9 + layer) -
                             25 * std::cos(x / 70.0 + n);
            hill.lineTo(x, y);
        }
        hill.lineTo(w, h);
        hill.lineTo(0, h);
        hill.closeSubpath();
        p.setBrush(QColor::fromHsv((hue + 120 + 15 * layer) % 360, 110 + 30 * layer, 150 - 40 * layer));
        p.drawPath(hill);
    }
    p.end();
    return image;
}

QImage mosaic(int n, const QSize& size)
{
    const int w = size.width(), h = size.height();
    QImage image(w, h, QImage::Format_RGB32);
    const int hue = (170 + n * 53) % 360;
    image.fill(QColor::fromHsv(hue, 110, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int cell = 160;
    // The loops also start a cell that only partly fits, so the right and bottom edges are
    // covered.
    for (int row = 0; row * cell < h; ++row) {
        for (int col = 0; col * cell < w; ++col) {
            const int shade = (row * 3 + col * 5 + n) % 4;
            p.setBrush(QColor::fromHsv((hue + 12 * shade) % 360, 120, 80 + 30 * shade));
            QPolygonF tri;
            const double x = col * cell, y = row * cell;
            // Each cell gets a single triangle, upper-left on odd cells and lower-right on even
            // ones. The other half of the cell shows the fill colour.
            if ((row + col) % 2)
                tri << QPointF(x, y) << QPointF(x + cell, y) << QPointF(x, y + cell);
            else
                tri << QPointF(x + cell, y) << QPointF(x + cell, y + cell) << QPointF(x, y + cell);
            p.drawPolygon(tri);
        }
    }
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(w * 0.72, h * 0.3), 90, 90);
    p.end();
    return image;
}

} // namespace art
