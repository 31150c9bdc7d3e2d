// Draws the pictures of the Esquin settings pages: eleven 960 x 800 default
// wallpapers (the first PNG, the others JPEG), the account icon, the five
// 50 x 50 icons of the widget page and the task bar's six icons and strip.
// Shapes only, no text, so the output does not depend on installed fonts.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

QString g_out;

// Builds the path from g_out, so main must set g_out before the first call. Passing nullptr as the
// format lets Qt pick PNG or JPEG from the file suffix, and a quality of -1 keeps Qt's default. On
// failure it prints the path and returns false instead of stopping, so the remaining pictures are
// still written.
bool save(const QImage& image, const QString& relative, int quality = -1)
{
    const QString path = g_out + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Transparent premultiplied ARGB, so the corners outside a round badge and the rounded strip stay
// see-through.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Shared size of every wallpaper, used by both landscape and mosaic.
const int kWidth = 960;
const int kHeight = 800;

// Photographic kind: a vertical sky gradient, hills in three layers and a sun.
QImage landscape(int n)
{
    // RGB32 without alpha: the sky gradient covers every pixel, and the JPEG files cannot hold
    // alpha anyway.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue moves 29 degrees per wallpaper, so neighbours differ: n = 2 gives 258 and n = 3
    // gives 287. The same n always gives the same picture.
    const int hue = (200 + n * 29) % 360;
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor::fromHsv(hue, 170, 120));
    sky.setColorAt(0.6, QColor::fromHsv((hue + 30) % 360, 90, 230));
    sky.setColorAt(1, QColor::fromHsv((hue + 50) % 360, 60, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    // The sun moves 7% of the width per step of n mod 10 and 3% of the height per step of n mod 4.
    // For n = 2 that is x = 960 * 0.29 = 278.4 and y = 800 * 0.28 = 224.
    const QPointF sun(kWidth * (0.15 + 0.07 * (n % 10)), kHeight * (0.22 + 0.03 * (n % 4)));
    QRadialGradient glow(sun, 160);
    glow.setColorAt(0, QColor(255, 250, 225, 235));
    glow.setColorAt(0.35, QColor(255, 240, 200, 120));
    glow.setColorAt(1, QColor(255, 240, 200, 0));
    p.setBrush(glow);
    // The glow is painted before the hills, so the hills cover whatever part of it falls low
    // enough.
    p.drawEllipse(sun, 160, 160);
    for (int layer = 0; layer < 3; ++layer) {
        // Bases sit at 440, 544 and 648. Each later layer is painted over the earlier ones, so the
        // nearer hills are lower and darker.
        const double base = kHeight * (0.55 + 0.13 * layer);
        QPainterPath hill(QPointF(0, base));
        // Samples every 24 px. Since 960 is a multiple of 24, the last sample lands exactly on the
        // right edge.
        for (int x = 0; x <= kWidth; x += 24) {
            // Two waves added together put the ridge at most 80 px above or below the base. Later
            // layers get a longer sine period, which gives them wider hills.
            const double y = base - 55 * std::sin(x / (130.0 + 40 * layer) + n * 0.9 + layer) -
                             25 * std::cos(x / 70.0 + n);
            hill.lineTo(x, y);
        }
        // Runs down to both bottom corners so the filled shape reaches the bottom edge, with no
        // gap under the ridge.
        hill.lineTo(kWidth, kHeight);
        hill.lineTo(0, kHeight);
        hill.closeSubpath();
        // Value falls 150, 110, 70 while saturation rises 110, 140, 170 from layer 0 to layer 2.
        p.setBrush(QColor::fromHsv((hue + 120 + 15 * layer) % 360, 110 + 30 * layer, 150 - 40 * layer));
        p.drawPath(hill);
    }
    return image;
}

// Flat kind for the PNG default: few colours keep the file small.
QImage mosaic(int n)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A step of 53 degrees per n. Only n = 1 is drawn, which gives hue 223.
    const int hue = (170 + n * 53) % 360;
    image.fill(QColor::fromHsv(hue, 110, 60));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Cells of 160 px tile the picture exactly: 6 columns across 960 and 5 rows down 800.
    const int cell = 160;
    for (int row = 0; row * cell < kHeight; ++row) {
        for (int col = 0; col * cell < kWidth; ++col) {
            // Only four shades, plus the background and the disc, keep the PNG small. For example,
            // row 1, col 2, n 1 gives (3 + 10 + 1) % 4 = 2.
            const int shade = (row * 3 + col * 5 + n) % 4;
            p.setBrush(QColor::fromHsv((hue + 12 * shade) % 360, 120, 80 + 30 * shade));
            QPolygonF tri;
            const double x = col * cell, y = row * cell;
            // The diagonal flips like a checkerboard. Each triangle covers half its cell, and the
            // background fill shows in the other half.
            if ((row + col) % 2)
                tri << QPointF(x, y) << QPointF(x + cell, y) << QPointF(x, y + cell);
            else
                tri << QPointF(x + cell, y) << QPointF(x + cell, y + cell) << QPointF(x, y + cell);
            p.drawPolygon(tri);
        }
    }
    // A nearly opaque white disc placed over the triangles.
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(kWidth * 0.72, kHeight * 0.3), 90, 90);
    return image;
}

// Round caps and joins, white unless a colour is given. Every stroked motif uses it.
QPen stroke(double width, const QColor& c = Qt::white)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A round badge: these icons are discs, where the Fenzic ones are tiles.
void badge(QPainter& p, int size, const QColor& colour)
{
    // Placing the gradient centre up and to the left lightens that side of the disc.
    QRadialGradient g(size * 0.4, size * 0.35, size * 0.7);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A 4% margin keeps the antialiased edge inside the image; at size 64 it is 2.56 px.
    const double m = size * 0.04;
    p.drawEllipse(QRectF(m, m, size - 2 * m, size - 2 * m));
}

// Three arcs of radius 0.12, 0.24 and 0.36 of s around a point low in the icon. Qt takes angles in
// sixteenths of a degree, so 50 * 16 with a span of 80 * 16 is a fan from 50 to 130 degrees,
// opening upward.
void drawWifi(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    const QPointF c(s / 2.0, s * 0.72);
    for (int i = 1; i <= 3; ++i) {
        const double r = s * 0.12 * i;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s * 0.05, s * 0.05);
}

// One open path that zigzags through the vertical stem to form the two pointed loops.
void drawBluetooth(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.065));
    p.setBrush(Qt::NoBrush);
    const double x = s * 0.5, top = s * 0.22, bottom = s * 0.78, l = s * 0.35, r = s * 0.65;
    QPainterPath path;
    path.moveTo(l, s * 0.36);
    path.lineTo(r, s * 0.64);
    path.lineTo(x, bottom);
    path.lineTo(x, top);
    path.lineTo(r, s * 0.36);
    path.lineTo(l, s * 0.64);
    p.drawPath(path);
}

// A ring with its left half filled. Qt measures 90 degrees at the top and runs counter-clockwise,
// so a 180-degree sweep from there passes through the left side to the bottom.
void drawBrightness(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.15, s * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath half;
    half.moveTo(c);
    half.arcTo(QRectF(c.x() - s * 0.15, c.y() - s * 0.15, s * 0.3, s * 0.3), 90, 180);
    half.closeSubpath();
    p.drawPath(half);
    p.setPen(stroke(s * 0.05));
    // Twelve rays, 30 degrees apart, each running from 0.24 s to 0.31 s from the centre.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.24,
                   c + QPointF(std::cos(a), std::sin(a)) * s * 0.31);
    }
}

// The crescent is a disc minus a second disc moved up and to the right.
void drawMoon(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath moon;
    moon.addEllipse(QPointF(s * 0.48, s * 0.5), s * 0.26, s * 0.26);
    QPainterPath bite;
    bite.addEllipse(QPointF(s * 0.6, s * 0.4), s * 0.22, s * 0.22);
    p.drawPath(moon.subtracted(bite));
}

void drawLock(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The upper half of an ellipse ends at y = 0.2 + 0.17 = 0.37 s, which is where the two
    // straight legs begin; the legs reach 0.45 s, just inside the body that starts at 0.44 s.
    p.drawArc(QRectF(s * 0.35, s * 0.2, s * 0.3, s * 0.34), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.35, s * 0.37), QPointF(s * 0.35, s * 0.45));
    p.drawLine(QPointF(s * 0.65, s * 0.37), QPointF(s * 0.65, s * 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.28, s * 0.44, s * 0.44, s * 0.34), s * 0.08, s * 0.08);
}

void drawVoice(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.41, s * 0.2, s * 0.18, s * 0.36), s * 0.09, s * 0.09);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    // Arc from 200 to 340 degrees, the lower part of a circle, cupping the microphone.
    p.drawArc(QRectF(s * 0.3, s * 0.26, s * 0.4, s * 0.4), 200 * 16, 140 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.66), QPointF(s * 0.5, s * 0.78));
    p.drawLine(QPointF(s * 0.4, s * 0.78), QPointF(s * 0.6, s * 0.78));
}

void drawScreenOff(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    const QPointF c(s / 2.0, s * 0.53);
    // Starts at 120 degrees and sweeps 240 degrees clockwise, which leaves a 120-degree gap at the
    // top. The vertical stem passes through that gap.
    p.drawArc(QRectF(c.x() - s * 0.24, c.y() - s * 0.24, s * 0.48, s * 0.48), 120 * 16, -240 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.5));
}

void drawDisabled(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    // Light grey instead of white, on the grey badge main gives it.
    p.setPen(stroke(s * 0.07, QColor(235, 235, 235)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-0.18, -0.18) * s, c + QPointF(0.18, 0.18) * s);
    p.drawLine(c + QPointF(-0.18, 0.18) * s, c + QPointF(0.18, -0.18) * s);
}

void drawHeadset(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The headband is the upper half of a circle whose ends, at y = 0.46 s, fall within the ear
    // pads spanning 0.44 to 0.68 s.
    p.drawArc(QRectF(s * 0.24, s * 0.2, s * 0.52, s * 0.52), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.44, s * 0.14, s * 0.24), s * 0.05, s * 0.05);
    p.drawRoundedRect(QRectF(s * 0.66, s * 0.44, s * 0.14, s * 0.24), s * 0.05, s * 0.05);
    p.drawEllipse(QPointF(s * 0.5, s * 0.78), s * 0.06, s * 0.06);
}

using Draw = void (*)(QPainter&, int);

// Paints the badge first and the motif on top. The motif gets the same size, so one draw function
// serves icons of 64, 50 and 45 px.
QImage icon(int size, const QColor& colour, Draw draw)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    badge(p, size, colour);
    draw(p, size);
    return image;
}

QImage taskStrip()
{
    // The outline is inset by 1 px so the 2-px pen stays inside the 365 x 100 image.
    QImage image = canvas(365, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(28, 64, 72));
    g.setColorAt(1, QColor(12, 30, 36));
    p.setPen(QPen(QColor(80, 150, 160), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 363, 98), 20, 20);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit code 2 means a usage error; exit code 1 means a picture could not be written.
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen-esquin-settings OUTPUT_FOLDER\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    // ok starts from the mosaic's result. Every later line uses &=, which calls save
    // unconditionally, so one failure does not skip the pictures after it.
    bool ok = save(mosaic(1), QStringLiteral("wallpaper/Esquin_default1.png"));
    for (int n = 2; n <= 11; ++n)
        ok &= save(landscape(n), QStringLiteral("wallpaper/Esquin_default%1.jpg").arg(n), 78);
    ok &= save(icon(64, QColor(0, 128, 128), drawHeadset), QStringLiteral("menuicon/Esquin_account.png"));
    const QColor widgetColour(224, 120, 40);
    ok &= save(icon(50, widgetColour, drawWifi), QStringLiteral("tinyIcon/wifi.png"));
    ok &= save(icon(50, widgetColour, drawBluetooth), QStringLiteral("tinyIcon/bluetooth.png"));
    ok &= save(icon(50, widgetColour, drawBrightness), QStringLiteral("tinyIcon/brightness.png"));
    ok &= save(icon(50, widgetColour, drawMoon), QStringLiteral("tinyIcon/dnd.png"));
    ok &= save(icon(50, widgetColour, drawLock), QStringLiteral("tinyIcon/lockscreen.png"));
    const QColor taskColour(20, 110, 120);
    // The same motifs as the widget page, drawn smaller and in the task bar colour.
    ok &= save(icon(45, taskColour, drawWifi), QStringLiteral("tinyIcon/taskWi-Fi.png"));
    ok &= save(icon(45, taskColour, drawBluetooth), QStringLiteral("tinyIcon/taskBluetooth.png"));
    ok &= save(icon(45, taskColour, drawMoon), QStringLiteral("tinyIcon/taskDND.png"));
    ok &= save(icon(45, taskColour, drawVoice), QStringLiteral("tinyIcon/taskVoice.png"));
    ok &= save(icon(45, taskColour, drawScreenOff), QStringLiteral("tinyIcon/taskScreenOff.png"));
    ok &= save(icon(45, QColor(90, 96, 100), drawDisabled), QStringLiteral("tinyIcon/taskDisabled.png"));
    ok &= save(taskStrip(), QStringLiteral("tinyIcon/TaskBackground.png"));
    return ok ? 0 : 1;
}
