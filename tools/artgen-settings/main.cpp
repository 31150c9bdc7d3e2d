// Draws the pictures of the settings pages: sixteen default wallpapers and
// the small icons of the account, widget-order and task bar pages. Shapes
// only, no text, so the output does not depend on installed fonts.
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

// Output folder from the command line; every file is written below it.
QString g_out;

// A null format lets Qt pick the format from the file's suffix, and a quality of -1 keeps Qt's
// default. Missing folders are created first. A failure is reported and returned, and main() still
// tries the remaining files.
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

// Gives the icons a transparent start, since a new QImage's pixels are uninitialised. The
// wallpapers skip it because their first fill covers every pixel.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One wallpaper: a diagonal gradient between two hues, soft discs and a wave.
QImage wallpaper(int n)
{
    const int w = 1920, h = 1080;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = (n * 47) % 360;
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor::fromHsv(hue, 150, 90));
    bg.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 190, 200));
    p.fillRect(image.rect(), bg);
    p.setPen(Qt::NoPen);
    // Five soft discs spread from left to right. The i-th centre sits at w * (0.15 + 0.18 i),
    // swayed by up to 90 pixels, so x runs from about 198 to 1760. The absolute sine keeps the
    // height between 0.3h and 0.7h, and the radius cycles through 120, 160, 200 and 240 with n +
    // i.
    for (int i = 0; i < 5; ++i) {
        const double cx = w * (0.15 + 0.18 * i) + 90 * std::sin(n + i);
        const double cy = h * (0.3 + 0.4 * std::fabs(std::sin(n * 0.7 + i)));
        const double r = 120 + 40 * ((n + i) % 4);
        // White at alpha 70 in the middle, fading to fully transparent at the rim, so the disc has
        // no visible edge.
        QRadialGradient disc(cx, cy, r);
        disc.setColorAt(0, QColor(255, 255, 255, 70));
        disc.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(disc);
        p.drawEllipse(QPointF(cx, cy), r, r);
    }
    // A sine band around 0.75h with an amplitude of 60, so y stays between 750 and 870, sampled
    // every 40 pixels. Since 1920 is a multiple of 40, the last sample lands on the right edge
    // before the path closes along the bottom corners.
    QPainterPath wave(QPointF(0, h * 0.75));
    for (int x = 0; x <= w; x += 40)
        wave.lineTo(x, h * 0.75 + 60 * std::sin(x / 180.0 + n));
    wave.lineTo(w, h);
    wave.lineTo(0, h);
    wave.closeSubpath();
    // Complementary hue at half alpha, so the background shows through the wave.
    p.setBrush(QColor::fromHsv((hue + 180) % 360, 120, 60, 120));
    p.drawPath(wave);
    return image;
}

// Flat variant for the PNG defaults: few colours, so the files stay small.
QImage flatWallpaper(int n)
{
    // Flat fills with few hard edges; only antialiasing adds in-between colours along the curves.
    const int w = 1920, h = 1080;
    QImage image(w, h, QImage::Format_RGB32);
    const int hue = (n * 71) % 360;
    image.fill(QColor::fromHsv(hue, 120, 70));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Four bands, each a curve across the full width filled down to the bottom. Each band sits
    // 0.17h below the last and is drawn over it. It is also 35 brighter (90, 125, 160, 195) and 25
    // degrees further round in hue.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor::fromHsv((hue + 25 * (i + 1)) % 360, 140, 90 + 35 * i));
        QPainterPath band;
        band.moveTo(0, h * (0.35 + 0.17 * i));
        band.cubicTo(w * 0.3, h * (0.2 + 0.17 * i), w * 0.7, h * (0.5 + 0.17 * i), w, h * (0.3 + 0.17 * i));
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        p.drawPath(band);
    }
    p.setBrush(QColor(255, 255, 255, 200));
    // A white disc of radius 70 whose x steps with n % 5; for n = 13 the centre is at 0.56 * 1920
    // = 1075.2.
    p.drawEllipse(QPointF(w * (0.2 + 0.12 * (n % 5)), h * 0.22), 70, 70);
    return image;
}

// Round caps and joins, so line ends and corners stay soft at small icon sizes.
QPen stroke(double width, const QColor& c = Qt::white)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A rounded background with a margin of 4% and a corner radius of 22% of the side; at 48 pixels
// that is 1.92 and 10.56.
void tile(QPainter& p, int size, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double m = size * 0.04;
    p.drawRoundedRect(QRectF(m, m, size - 2 * m, size - 2 * m), size * 0.22, size * 0.22);
}

void drawWifi(QPainter& p, int s)
{
    // Three arcs of radius 0.13s, 0.26s and 0.39s round a point low in the tile. Qt counts arc
    // angles in sixteenths of a degree, counterclockwise from three o'clock, so a start of 45 * 16
    // with a span of 90 * 16 is the upper quarter. At 48 pixels the largest arc rises from y 35.52
    // to 16.8.
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    const QPointF c(s / 2.0, s * 0.74);
    for (int i = 1; i <= 3; ++i) {
        const double r = s * 0.13 * i;
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s * 0.05, s * 0.05);
}

void drawBluetooth(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.065));
    p.setBrush(Qt::NoBrush);
    // A single open stroke. It starts at the upper left, crosses to the lower right, runs to the
    // bottom of the spine, climbs to its top, crosses to the upper right and ends at the lower
    // left.
    const double x = s * 0.5, top = s * 0.2, bottom = s * 0.8, l = s * 0.34, r = s * 0.66;
    QPainterPath path;
    path.moveTo(l, s * 0.35);
    path.lineTo(r, s * 0.65);
    path.lineTo(x, bottom);
    path.lineTo(x, top);
    path.lineTo(r, s * 0.35);
    path.lineTo(l, s * 0.65);
    p.drawPath(path);
}

void drawSun(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, s * 0.14, s * 0.14);
    p.setPen(stroke(s * 0.06));
    // Eight rays 45 degrees apart, each running from 0.23s to 0.33s from the centre, which leaves
    // a gap round the 0.14s disc.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.23,
                   c + QPointF(std::cos(a), std::sin(a)) * s * 0.33);
    }
}

void drawDnd(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.3, s * 0.3);
    p.drawLine(QPointF(s * 0.33, s * 0.5), QPointF(s * 0.67, s * 0.5));
}

void drawLock(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The shackle is the top half of a box from 0.2s to 0.56s, so its ends lie at 0.38s, where the
    // legs start. The legs run down to 0.46s, just inside the body, which starts at 0.45s.
    p.drawArc(QRectF(s * 0.34, s * 0.2, s * 0.32, s * 0.36), 0, 180 * 16);
    p.drawLine(QPointF(s * 0.34, s * 0.38), QPointF(s * 0.34, s * 0.46));
    p.drawLine(QPointF(s * 0.66, s * 0.38), QPointF(s * 0.66, s * 0.46));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.27, s * 0.45, s * 0.46, s * 0.34), s * 0.06, s * 0.06);
}

void drawVoice(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath speaker;
    speaker.moveTo(s * 0.22, s * 0.4);
    speaker.lineTo(s * 0.34, s * 0.4);
    speaker.lineTo(s * 0.5, s * 0.26);
    speaker.lineTo(s * 0.5, s * 0.74);
    speaker.lineTo(s * 0.34, s * 0.6);
    speaker.lineTo(s * 0.22, s * 0.6);
    speaker.closeSubpath();
    p.drawPath(speaker);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    // Two sound waves on the speaker's right, each an arc from -50 to +50 degrees, the second one
    // larger.
    p.drawArc(QRectF(s * 0.42, s * 0.34, s * 0.24, s * 0.32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(s * 0.38, s * 0.24, s * 0.4, s * 0.52), -50 * 16, 100 * 16);
}

void drawScreenOff(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.24, s * 0.6, s * 0.4), s * 0.04, s * 0.04);
    p.drawLine(QPointF(s * 0.4, s * 0.76), QPointF(s * 0.6, s * 0.76));
    p.drawLine(QPointF(s * 0.5, s * 0.64), QPointF(s * 0.5, s * 0.76));
    p.drawLine(QPointF(s * 0.3, s * 0.32), QPointF(s * 0.7, s * 0.56));
}

void drawDisabled(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    // Light grey instead of white, which sets this icon apart from the other task icons.
    p.setPen(stroke(s * 0.07, QColor(230, 230, 230)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.28, s * 0.28);
    // The slash ends 0.2s from the centre along each axis, about 0.283s in all, so its
    // round-capped ends meet the 0.28s ring.
    p.drawLine(c + QPointF(-0.2, -0.2) * s, c + QPointF(0.2, 0.2) * s);
}

void drawPerson(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, s * 0.36), s * 0.15, s * 0.15);
    QPainterPath body;
    body.moveTo(s * 0.22, s * 0.82);
    // Both control points at 0.52s pull the curve up between the bottom corners, and closing the
    // path draws a straight base along 0.82s.
    body.cubicTo(s * 0.22, s * 0.52, s * 0.78, s * 0.52, s * 0.78, s * 0.82);
    body.closeSubpath();
    p.drawPath(body);
}

using Draw = void (*)(QPainter&, int);

// Draws the tile first and then the glyph, so the white glyph lies on top. Every draw function in
// this file sets its own pen and brush, and all of them draw on the antialiased painter.
QImage icon(int size, const QColor& colour, Draw draw)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    tile(p, size, colour);
    draw(p, size);
    return image;
}

// A 365 x 100 rounded bar with a dark vertical gradient, its 2-pixel border inset by 1 so it is
// not clipped.
QImage taskBackground()
{
    QImage image = canvas(365, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(70, 76, 88));
    g.setColorAt(1, QColor(34, 38, 46));
    p.setPen(QPen(QColor(110, 118, 132), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 363, 98), 14, 14);
    return image;
}

} // namespace

// Needs at least one argument, the output folder, and ignores any extras. Because ok &= always
// evaluates save(), every file is still attempted after a failure, and any failure makes the exit
// code 1.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen-settings OUTPUT_FOLDER\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int n = 1; n <= 16; ++n) {
        // PNG for 1 and for 13 to 16, five flat wallpapers; JPEG at quality 80 for 2 to 12.
        const bool png = n == 1 || n >= 13;
        const QString name = QStringLiteral("wallpaper/Fenzic_default%1.%2").arg(n).arg(png ? "png" : "jpg");
        ok &= png ? save(flatWallpaper(n), name) : save(wallpaper(n), name, 80);
    }
    ok &= save(icon(64, QColor(52, 120, 200), drawPerson), QStringLiteral("menuicon/Fenzic_account.png"));
    // The widget-order icons share one tile colour at 48 pixels; the task bar icons below share a
    // dark tile at 45.
    const QColor widgetColour(40, 150, 136);
    ok &= save(icon(48, widgetColour, drawWifi), QStringLiteral("tinyIcon/wifi.png"));
    ok &= save(icon(48, widgetColour, drawBluetooth), QStringLiteral("tinyIcon/bluetooth.png"));
    ok &= save(icon(48, widgetColour, drawSun), QStringLiteral("tinyIcon/brightness.png"));
    ok &= save(icon(48, widgetColour, drawDnd), QStringLiteral("tinyIcon/dnd.png"));
    ok &= save(icon(48, widgetColour, drawLock), QStringLiteral("tinyIcon/lockscreen.png"));
    const QColor taskColour(60, 66, 80);
    ok &= save(icon(45, taskColour, drawWifi), QStringLiteral("tinyIcon/taskWi-Fi.png"));
    ok &= save(icon(45, taskColour, drawBluetooth), QStringLiteral("tinyIcon/taskBluetooth.png"));
    ok &= save(icon(45, taskColour, drawDnd), QStringLiteral("tinyIcon/taskDND.png"));
    ok &= save(icon(45, taskColour, drawVoice), QStringLiteral("tinyIcon/taskVoice.png"));
    ok &= save(icon(45, taskColour, drawScreenOff), QStringLiteral("tinyIcon/taskScreenOff.png"));
    ok &= save(icon(45, taskColour, drawDisabled), QStringLiteral("tinyIcon/taskDisabled.png"));
    ok &= save(taskBackground(), QStringLiteral("tinyIcon/TaskBackground.png"));
    return ok ? 0 : 1;
}
