/*
 * Draws the pictures for the program's own shell, all of which drawShell saves under config/. They
 * are the window background and logo, the chooser's arrows in plain, pressed and disabled forms,
 * the window icon, a phone picture and a name picture for each kProducts entry, and the toolbar
 * icons in kIcons. Each picture is painted on a fixed-size canvas through paint(), in coordinates
 * chosen for that size. drawParcel and drawEmblem are shared by the logo, the window icon and the
 * third-party icon, and drawFolder by the open and file icons.
 */
#include "ShellArt.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Colours used by several pictures: kInk for text and idle arrows, kAccent for the emblem, the
// logo's rule, pressed arrows and the restore icon, and kToolBlue for the open and save icons.
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kAccent(0xb3, 0x63, 0x14);
const QColor kToolBlue(0x1f, 0x6f, 0xb2);

// The chooser's buttons, in its order. The pictures are named after the
// product in lower case; config/phonetype_config.xml refers to them.
struct Product
{
    // Shown on the name picture; in lower case it is also the base of both file names.
    const char* name;
    QColor color;
    bool handset; // desk phone with a handset, or a tablet-like model
    // The screen width wanted, in pixels; productPicture clamps it to the room the body leaves.
    int screenWidth;
};

// Each entry here yields its two pictures in config/ with no other change to this file.
const Product kProducts[] = {
    {"Halvic", QColor(0x2e, 0x7d, 0x9a), true, 150}, {"Gorvid", QColor(0x6a, 0x4c, 0x93), false, 200},
    {"Esquin", QColor(0xc0, 0x39, 0x2b), true, 140}, {"Fenzic", QColor(0x27, 0x8e, 0x50), true, 160},
    {"Delmor", QColor(0xd6, 0x89, 0x10), true, 130}, {"Corvad", QColor(0x3b, 0x5b, 0x7a), false, 190},
    {"Askel", QColor(0x16, 0x90, 0x85), true, 120},
};

// A box seen from a corner: a hexagon and the three edges meeting at its centre.
void drawParcel(QPainter& p, const QPolygonF& hexagon, const QPointF& centre)
{
    // Needs six points listed clockwise from the top. Points 1 and 5 are the upper side corners
    // and point 3 is the bottom, so the three inner lines meet at centre like a box's near corner.
    // NoBrush keeps whatever lies underneath visible.
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hexagon);
    p.drawLine(hexagon[5], centre);
    p.drawLine(hexagon[1], centre);
    p.drawLine(centre, hexagon[3]);
}

QImage background()
{
    const int w = 850, h = 630;
    QImage image(w, h, QImage::Format_RGB32);
    return paint(image, [&](QPainter& p) {
        QLinearGradient bg(0, 0, 0, h);
        bg.setColorAt(0, QColor(0xf5, 0xf7, 0xfa));
        bg.setColorAt(1, QColor(0xd9, 0xe1, 0xea));
        p.fillRect(QRect(0, 0, w, h), bg);

        // Two soft waves along the bottom, under the product row.
        p.setPen(Qt::NoPen);
        for (int layer = 0; layer < 2; ++layer) {
            QPainterPath wave;
            // The second wave sits 30 pixels lower and is shifted in phase by 1.7 radians, so the
            // two waves do not run parallel; each swings 14 pixels either side of its base.
            const double base = 540 + layer * 30;
            wave.moveTo(0, h);
            wave.lineTo(0, base);
            // Samples every 10 pixels up to and including x = 850, the right edge, because 850 is
            // a multiple of 10.
            for (int x = 0; x <= w; x += 10)
                wave.lineTo(x, base + 14 * std::sin(x / 130.0 + layer * 1.7));
            // Closing the path down to the bottom corners fills the whole area under the wave.
            wave.lineTo(w, h);
            wave.closeSubpath();
            QColor c = layer == 0 ? QColor(0x9f, 0xb4, 0xc9) : QColor(0x6f, 0x8a, 0xa6);
            // The lower wave is painted second and more opaque, over the first.
            c.setAlpha(layer == 0 ? 90 : 110);
            p.setBrush(c);
            p.drawPath(wave);
        }
        // A thin accent line under the logo.
        p.setBrush(kAccent);
        // The rule is 468 pixels wide, the same width as the logo picture.
        p.drawRect(34, 146, 468, 3);
    });
}

// The program's emblem, a rounded square with a stylised parcel, drawn in
// a 100x100 box.
void drawEmblem(QPainter& p)
{
    QLinearGradient g(10, 10, 90, 90);
    g.setColorAt(0, kAccent.lighter(125));
    g.setColorAt(1, kAccent.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(10, 10, 80, 80), 18, 18);
    p.setPen(stroke(5));
    // The parcel's hexagon spans 24 to 76 on both axes and is centred at 50, inside the 80-pixel
    // square.
    drawParcel(p, poly({{50, 24}, {74, 37}, {74, 63}, {50, 76}, {26, 63}, {26, 37}}), QPointF(50, 50));
}

QImage logo()
{
    // The emblem takes x 10 to 90, and the title's rectangle runs from 108 to 468, the canvas's
    // right edge.
    return paint(canvas(468, 100), [](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        drawEmblem(p);

        // The program's name only: a picture cannot follow the language.
        const QString title = QStringLiteral("Veltrona Custrina");
        p.setPen(kInk);
        p.setFont(font(fittingSize(title, 38, 12, 348), true));
        p.drawText(QRectF(108, 10, 360, 80), Qt::AlignLeft | Qt::AlignVCenter, title);
    });
}

// The window's icon: the emblem filling its square.
QImage windowIcon()
{
    const int side = 128;
    return paint(canvas(side, side), [](QPainter& p) {
        // Scaling by 128/82 after shifting by 9 maps the emblem's 10 to 90 box onto 1 to 81 of 82
        // units, about 1.6 to 126.4 pixels, so the emblem fills the square with a margin of about
        // one and a half pixels.
        p.scale(side / 82.0, side / 82.0);
        p.translate(-9, -9);
        drawEmblem(p);
    });
}

// An arrow at the end of the row is disabled: a faint outline of the same
// shape, so that it does not look like it could still slide.
QImage arrow(bool right, bool pressed, bool disabled = false)
{
    return paint(canvas(66, 300), [&](QPainter& p) {
        QColor fill = pressed ? kAccent : kInk;
        // Alpha is 200 when pressed, 18 when disabled and 60 otherwise; pressed takes precedence,
        // and drawShell never asks for both at once.
        fill.setAlpha(pressed ? 200 : disabled ? 18 : 60);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        // The pill spans 9 to 57 across the 66-pixel width and 90 to 210 down the 300-pixel
        // height, so it is centred on y 150, as the chevron is.
        p.drawRoundedRect(QRectF(9, 90, 48, 120), 24, 24);

        QColor ink = pressed ? QColor(Qt::white) : kInk;
        if (disabled)
            ink.setAlpha(45);
        p.setPen(stroke(7, ink));
        // The two chevrons mirror each other about x = 33, the canvas's centre: the right one runs
        // from 27 back to a tip at 42, the left one from 39 to 24.
        const double tip = right ? 42 : 24;
        const double back = right ? 27 : 39;
        p.drawPolyline(poly({{back, 126}, {tip, 150}, {back, 174}}));
    });
}

// One phone drawn inside the top 250 pixels; the button shows the name
// picture over the bottom 50 pixels of this picture.
QImage productPicture(const Product& product)
{
    return paint(canvas(280, 300), [&](QPainter& p) {
        // Shadow.
        QRadialGradient shadow(140, 236, 120, 140, 236);
        shadow.setColorAt(0, QColor(0, 0, 0, 70));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(QRectF(20, 222, 240, 28));

        // Body.
        const QRectF body(30, 40, 220, 190);
        QLinearGradient bodyFill(body.topLeft(), body.bottomLeft());
        bodyFill.setColorAt(0, QColor(0x4a, 0x4f, 0x57));
        bodyFill.setColorAt(1, QColor(0x26, 0x29, 0x2e));
        p.setBrush(bodyFill);
        p.drawRoundedRect(body, 22, 22);

        // The screen starts at x 48, or at 92 when a handset takes the left side.
        double screenLeft = 48;
        if (product.handset) {
            // Handset along the left edge.
            QLinearGradient hs(34, 0, 78, 0);
            hs.setColorAt(0, QColor(0x3a, 0x3e, 0x45));
            hs.setColorAt(1, QColor(0x1d, 0x20, 0x24));
            p.setBrush(hs);
            p.drawRoundedRect(QRectF(36, 50, 42, 170), 20, 20);
            p.setBrush(QColor(0x55, 0x5b, 0x64));
            p.drawRoundedRect(QRectF(44, 60, 26, 26), 8, 8);
            p.drawRoundedRect(QRectF(44, 184, 26, 26), 8, 8);
            screenLeft = 92;
        }

        // Screen in the product's colour with a small grid of app tiles.
        const double screenWidth = std::min<double>(product.screenWidth, 232 - screenLeft);
        // A handset's screen is 100 high and ends at 156, which leaves room for the keypad
        // starting at 168; other screens are 158 high.
        const QRectF screen(screenLeft, 56, screenWidth, product.handset ? 100 : 158);
        QLinearGradient sf(screen.topLeft(), screen.bottomRight());
        sf.setColorAt(0, product.color.lighter(150));
        sf.setColorAt(1, product.color);
        p.setBrush(sf);
        p.drawRoundedRect(screen, 8, 8);
        p.setBrush(QColor(255, 255, 255, 190));
        // One tile column per 34 pixels, with at least three: a width of 140 gives 4 columns, 184
        // gives 5 and 120 gives 3.
        const int columns = std::max(3, static_cast<int>(screen.width() / 34));
        const int rows = product.handset ? 2 : 4;
        // A 6-pixel margin on each side. For a 140-pixel screen with 4 columns each cell is 32
        // wide, and each tile is 0.6 of its cell, inset by 0.2.
        const double cellW = (screen.width() - 12) / columns;
        const double cellH = (screen.height() - 12) / rows;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                p.drawRoundedRect(QRectF(screen.left() + 6 + c * cellW + cellW * 0.2,
                                         screen.top() + 6 + r * cellH + cellH * 0.2, cellW * 0.6,
                                         cellH * 0.6),
                                  4, 4);

        if (product.handset) {
            // Keypad under the screen.
            p.setBrush(QColor(0x6b, 0x72, 0x7c));
            const double padLeft = screenLeft + 4;
            // The keys fill the space from padLeft to 236 in four columns. With padLeft at 96 each
            // key slot is 35 wide and each key is drawn 27 wide. Three rows at a 17-pixel pitch
            // end at 213, above the body's bottom at 230.
            const double keyW = (236 - padLeft) / 4;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    p.drawRoundedRect(QRectF(padLeft + c * keyW + 3, 168 + r * 17, keyW - 8, 11), 4, 4);
        }
        // Status light in the product's colour.
        p.setBrush(product.color.lighter(170));
        // Sits at the body's top right, above the screen.
        p.drawEllipse(QRectF(226, 48, 10, 10));
    });
}

QImage namePicture(const Product& product)
{
    return paint(canvas(110, 50), [&](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::NoPen);
        QLinearGradient g(0, 4, 0, 46);
        g.setColorAt(0, product.color.lighter(115));
        g.setColorAt(1, product.color.darker(110));
        p.setBrush(g);
        // A radius of 20 on a 40-pixel-high pill makes both ends fully round; the text is centred
        // in the same rectangle.
        p.drawRoundedRect(QRectF(3, 5, 104, 40), 20, 20);

        const QString text = QString::fromLatin1(product.name);
        p.setFont(font(fittingSize(text, 22, 10, 88), true));
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 5, 104, 40), Qt::AlignCenter, text);
    });
}

void drawFolder(QPainter& p, const QRectF& r, bool open)
{
    // Every measure is a fraction of r, so one drawing serves both the 48-pixel open icon and the
    // 72-pixel file icon. The back tab and body are painted first, and the front goes over them.
    const QColor back(0xe0, 0xa1, 0x2e);
    const QColor front(0xf6, 0xc3, 0x4a);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(r.left(), r.top(), r.width() * 0.42, r.height() * 0.3), r.width() * 0.05,
                       r.width() * 0.05);
    p.drawPath(tab);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.88),
                      r.width() * 0.06, r.width() * 0.06);
    p.setBrush(front);
    // When open, the front is a slanted quadrilateral starting 0.36 of the height down. Its top is
    // shifted right by 0.14 of the width, and its bottom right corner is pulled in by 0.12.
    if (open) {
        QPolygonF lid = poly({{r.left() + r.width() * 0.14, r.top() + r.height() * 0.36},
                              {r.right(), r.top() + r.height() * 0.36},
                              {r.right() - r.width() * 0.12, r.bottom()},
                              {r.left(), r.bottom()}});
        p.drawPolygon(lid);
    } else {
        p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7),
                          r.width() * 0.06, r.width() * 0.06);
    }
}

void drawOpen(QPainter& p)
{
    // The folder's top at y 10 leaves room for the arrow, which rises from y 20 to 3 at x 34.
    drawFolder(p, QRectF(3, 10, 42, 32), true);
    p.setPen(stroke(4, kToolBlue));
    p.drawLine(QPointF(34, 20), QPointF(34, 4));
    p.drawPolyline(poly({{27, 10}, {34, 3}, {41, 10}}));
}

void drawSave(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kToolBlue);
    QPainterPath disk;
    // Traces the disk with three rounded corners and a cut top right corner running from (36,5) to
    // (43,12).
    disk.moveTo(6, 9);
    disk.quadTo(6, 5, 10, 5);
    disk.lineTo(36, 5);
    disk.lineTo(43, 12);
    disk.lineTo(43, 39);
    disk.quadTo(43, 43, 39, 43);
    disk.lineTo(10, 43);
    disk.quadTo(6, 43, 6, 39);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(0xe8, 0xee, 0xf4));
    p.drawRoundedRect(QRectF(13, 5, 20, 13), 2, 2);
    p.setBrush(kToolBlue);
    p.drawRect(QRectF(26, 7, 4, 9));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 25, 25, 15), 2, 2);
    p.setPen(stroke(2, QColor(0xa9, 0xb8, 0xc8)));
    p.drawLine(QPointF(16, 30), QPointF(33, 30));
    p.drawLine(QPointF(16, 35), QPointF(33, 35));
}

// A small house: back to the product chooser.
void drawBack(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x7d, 0x9a));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(stroke(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly({{12, 25}, {24, 13}, {36, 25}}));
    p.drawPolyline(poly({{16, 22}, {16, 35}, {32, 35}, {32, 22}}));
    p.drawLine(QPointF(24, 35), QPointF(24, 28));
}

void drawRestore(QPainter& p)
{
    p.setPen(stroke(5, kAccent));
    p.setBrush(Qt::NoBrush);
    // Qt measures angles in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // starts at 100 degrees, just left of the top, and sweeps 280 degrees, leaving a gap from 20
    // to 100 degrees at the upper right.
    p.drawArc(QRectF(8, 8, 32, 32), 100 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // Arrow head at the start of the arc (top, pointing left).
    p.drawPolygon(poly({{13, 4}, {25, 0}, {25, 16}}));
}

// A server rack with a badge: start the server (green play) or stop it (red square).
void drawServer(QPainter& p, bool start)
{
    p.setPen(Qt::NoPen);
    // Draws three rack units at a 12-pixel pitch, each with a light and a slot.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x4a, 0x55, 0x63));
        p.drawRoundedRect(QRectF(4, 5 + i * 12, 30, 10), 3, 3);
        p.setBrush(QColor(0x9f, 0xe0, 0x7a));
        p.drawEllipse(QRectF(8, 8 + i * 12, 4, 4));
        p.setBrush(QColor(0xb8, 0xc4, 0xd0));
        p.drawRect(QRectF(16, 9 + i * 12, 14, 2));
    }
    p.setBrush(start ? QColor(0x27, 0xae, 0x60) : QColor(0xc0, 0x39, 0x2b));
    // The badge covers 24 to 46 on both axes, overlapping the rack's lower right.
    p.drawEllipse(QRectF(24, 24, 22, 22));
    p.setBrush(Qt::white);
    if (start)
        p.drawPolygon(poly({{32, 29}, {32, 41}, {41, 35}}));
    else
        p.drawRect(QRectF(30, 30, 10, 10));
}

void drawFile(QPainter& p)
{
    // The folder spans 6 to 66 across the 72-pixel canvas.
    drawFolder(p, QRectF(6, 12, 60, 48), false);
}

// A parcel: an application brought in from outside.
void drawThirdParty(QPainter& p)
{
    QLinearGradient g(0, 6, 0, 66);
    g.setColorAt(0, QColor(0x5d, 0x9c, 0xec));
    g.setColorAt(1, QColor(0x2f, 0x6b, 0xbf));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6, 6, 60, 60), 14, 14);
    p.setPen(stroke(4));
    drawParcel(p, poly({{36, 17}, {54, 27}, {54, 47}, {36, 57}, {18, 47}, {18, 27}}), QPointF(36, 37));
}

struct Icon
{
    // The size is both the side of the square canvas and the scale the draw function's coordinates
    // assume.
    const char* file;
    int size;
    void (*draw)(QPainter& p);
};

// These lambdas capture nothing, so they convert to the plain function pointer that draw expects.
const Icon kIcons[] = {
    {"open.png", 48, drawOpen},
    {"save.png", 48, drawSave},
    {"back.png", 48, drawBack},
    {"restore.png", 48, drawRestore},
    {"tftpopen.png", 48, [](QPainter& p) { drawServer(p, true); }},
    {"tftpclose.png", 48, [](QPainter& p) { drawServer(p, false); }},
    {"file.png", 72, drawFile},
    {"third_party.png", 72, drawThirdParty},
};

} // namespace

void drawShell(Output& out)
{
    const QString config = QStringLiteral("config/");
    out.save(background(), config + QStringLiteral("BG.png"));
    out.save(logo(), config + QStringLiteral("Logo.png"));
    // For each side this saves arrow_<side>.png, arrow_<side>_pressed.png and
    // arrow_<side>_disabled.png.
    for (bool right : {false, true}) {
        for (bool pressed : {false, true}) {
            out.save(arrow(right, pressed),
                     config + QStringLiteral("arrow_%1%2.png")
                                  .arg(right ? QStringLiteral("right") : QStringLiteral("left"),
                                       pressed ? QStringLiteral("_pressed") : QString()));
        }
        out.save(arrow(right, false, true),
                 config + QStringLiteral("arrow_%1_disabled.png")
                              .arg(right ? QStringLiteral("right") : QStringLiteral("left")));
    }
    out.save(windowIcon(), config + QStringLiteral("window_icon.png"));
    for (const Product& product : kProducts) {
        // Both files are named after the product's name in lower case.
        const QString base = config + QString::fromLatin1(product.name).toLower();
        out.save(productPicture(product), base + QStringLiteral(".png"));
        out.save(namePicture(product), base + QStringLiteral("_name.png"));
    }
    // Each icon is drawn on a square canvas of its own size.
    for (const Icon& icon : kIcons)
        out.save(paint(canvas(icon.size, icon.size), icon.draw), config + QLatin1String(icon.file));
}

} // namespace art
