// Draws the pictures of the application shell into the folder given on the
// command line: chooser background, logo and arrows, the product pictures and
// the toolbar and menu icons. Simple flat shapes, DejaVu Sans for the texts.
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>

#include <cmath>
#include <cstdio>

namespace {

QString g_out;
bool g_ok = true;

void save(const QImage& image, const QString& name)
{
    const QString path = g_out + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kAccent(0xb3, 0x63, 0x14);

struct Product
{
    const char* name;
    QColor color;
    bool handset; // desk phone with a handset, or a tablet-like model
    int screenWidth;
};

const Product kProducts[] = {
    {"Halvic", QColor(0x2e, 0x7d, 0x9a), true, 150}, {"Gorvid", QColor(0x6a, 0x4c, 0x93), false, 200},
    {"Esquin", QColor(0xc0, 0x39, 0x2b), true, 140}, {"Fenzic", QColor(0x27, 0x8e, 0x50), true, 160},
    {"Delmor", QColor(0xd6, 0x89, 0x10), true, 130}, {"Corvad", QColor(0x3b, 0x5b, 0x7a), false, 190},
    {"Askel", QColor(0x16, 0x90, 0x85), true, 120},
};

// ---------------------------------------------------------------- chooser

void background()
{
    const int w = 850, h = 630;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, QColor(0xf5, 0xf7, 0xfa));
    bg.setColorAt(1, QColor(0xd9, 0xe1, 0xea));
    p.fillRect(image.rect(), bg);

    // Two soft waves along the bottom, under the product row.
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath wave;
        const double base = 540 + layer * 30;
        wave.moveTo(0, h);
        wave.lineTo(0, base);
        for (int x = 0; x <= w; x += 10)
            wave.lineTo(x, base + 14 * std::sin(x / 130.0 + layer * 1.7));
        wave.lineTo(w, h);
        wave.closeSubpath();
        QColor c = layer == 0 ? QColor(0x9f, 0xb4, 0xc9) : QColor(0x6f, 0x8a, 0xa6);
        c.setAlpha(layer == 0 ? 90 : 110);
        p.setBrush(c);
        p.drawPath(wave);
    }
    // A thin accent line under the logo.
    p.setBrush(kAccent);
    p.drawRect(34, 146, 468, 3);
    save(image, QStringLiteral("BG.png"));
}

void logo()
{
    QImage image = canvas(468, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Emblem: a rounded square with a stylised parcel.
    QLinearGradient g(10, 10, 90, 90);
    g.setColorAt(0, kAccent.lighter(125));
    g.setColorAt(1, kAccent.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(10, 10, 80, 80), 18, 18);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF box = poly({{50, 24}, {74, 37}, {74, 63}, {50, 76}, {26, 63}, {26, 37}});
    p.drawPolygon(box);
    p.drawLine(QPointF(26, 37), QPointF(50, 50));
    p.drawLine(QPointF(74, 37), QPointF(50, 50));
    p.drawLine(QPointF(50, 50), QPointF(50, 76));

    const QString title = QStringLiteral("Veltrona Custrina");
    int size = 38;
    while (size > 12 && QFontMetrics(font(size, true)).horizontalAdvance(title) > 348)
        --size;
    p.setPen(kInk);
    p.setFont(font(size, true));
    p.drawText(QRectF(108, 8, 360, 52), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(kInk.lighter(160));
    p.setFont(font(17, false));
    p.drawText(QRectF(110, 58, 360, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Phone customisation packages"));
    save(image, QStringLiteral("Logo.png"));
}

void arrow(bool right, bool pressed)
{
    QImage image = canvas(66, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = pressed ? kAccent : kInk;
    fill.setAlpha(pressed ? 200 : 60);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(9, 90, 48, 120), 24, 24);

    p.setPen(QPen(pressed ? Qt::white : kInk, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double tip = right ? 42 : 24;
    const double back = right ? 27 : 39;
    QPolygonF chevron = poly({{back, 126}, {tip, 150}, {back, 174}});
    p.drawPolyline(chevron);
    save(image, QStringLiteral("arrow_%1%2.png")
                    .arg(right ? QStringLiteral("right") : QStringLiteral("left"),
                         pressed ? QStringLiteral("_pressed") : QString()));
}

// One phone drawn inside the top 250 pixels; the button shows the name
// picture over the bottom 50 pixels of this picture.
void productPicture(const Product& product)
{
    QImage image = canvas(280, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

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
    const QRectF screen(screenLeft, 56, screenWidth, product.handset ? 100 : 158);
    QLinearGradient sf(screen.topLeft(), screen.bottomRight());
    sf.setColorAt(0, product.color.lighter(150));
    sf.setColorAt(1, product.color);
    p.setBrush(sf);
    p.drawRoundedRect(screen, 8, 8);
    p.setBrush(QColor(255, 255, 255, 190));
    const int columns = std::max(3, static_cast<int>(screen.width() / 34));
    const int rows = product.handset ? 2 : 4;
    const double cellW = (screen.width() - 12) / columns;
    const double cellH = (screen.height() - 12) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            p.drawRoundedRect(QRectF(screen.left() + 6 + c * cellW + cellW * 0.2,
                                     screen.top() + 6 + r * cellH + cellH * 0.2, cellW * 0.6, cellH * 0.6),
                              4, 4);

    if (product.handset) {
        // Keypad under the screen.
        p.setBrush(QColor(0x6b, 0x72, 0x7c));
        const double padLeft = screenLeft + 4;
        const double keyW = (236 - padLeft) / 4;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                p.drawRoundedRect(QRectF(padLeft + c * keyW + 3, 168 + r * 17, keyW - 8, 11), 4, 4);
    }
    // Status light in the product's colour.
    p.setBrush(product.color.lighter(170));
    p.drawEllipse(QRectF(226, 48, 10, 10));

    save(image, QString::fromLatin1(product.name).toLower() + QStringLiteral(".png"));
}

void namePicture(const Product& product)
{
    QImage image = canvas(110, 50);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 4, 0, 46);
    g.setColorAt(0, product.color.lighter(115));
    g.setColorAt(1, product.color.darker(110));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 5, 104, 40), 20, 20);

    const QString text = QString::fromLatin1(product.name);
    int size = 22;
    while (size > 10 && QFontMetrics(font(size, true)).horizontalAdvance(text) > 88)
        --size;
    p.setFont(font(size, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 5, 104, 40), Qt::AlignCenter, text);
    save(image, QString::fromLatin1(product.name).toLower() + QStringLiteral("_name.png"));
}

// ---------------------------------------------------------------- icons

QPen stroke(const QColor& c, double width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawFolder(QPainter& p, const QRectF& r, bool open)
{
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

void iconOpen()
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFolder(p, QRectF(3, 10, 42, 32), true);
    p.setPen(stroke(QColor(0x1f, 0x6f, 0xb2), 4));
    p.drawLine(QPointF(34, 20), QPointF(34, 4));
    p.drawPolyline(poly({{27, 10}, {34, 3}, {41, 10}}));
    save(image, QStringLiteral("open.png"));
}

void iconSave()
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    QPainterPath disk;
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
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    p.drawRect(QRectF(26, 7, 4, 9));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 25, 25, 15), 2, 2);
    p.setPen(stroke(QColor(0xa9, 0xb8, 0xc8), 2));
    p.drawLine(QPointF(16, 30), QPointF(33, 30));
    p.drawLine(QPointF(16, 35), QPointF(33, 35));
    save(image, QStringLiteral("save.png"));
}

void iconBack()
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x7d, 0x9a));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    // A small house: back to the product chooser.
    p.setPen(stroke(Qt::white, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly({{12, 25}, {24, 13}, {36, 25}}));
    p.drawPolyline(poly({{16, 22}, {16, 35}, {32, 35}, {32, 22}}));
    p.drawLine(QPointF(24, 35), QPointF(24, 28));
    save(image, QStringLiteral("back.png"));
}

void iconRestore()
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(kAccent, 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(8, 8, 32, 32), 100 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // Arrow head at the start of the arc (top, pointing left).
    p.drawPolygon(poly({{13, 4}, {25, 0}, {25, 16}}));
    save(image, QStringLiteral("restore.png"));
}

void iconServer(bool start)
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0x4a, 0x55, 0x63));
        p.drawRoundedRect(QRectF(4, 5 + i * 12, 30, 10), 3, 3);
        p.setBrush(QColor(0x9f, 0xe0, 0x7a));
        p.drawEllipse(QRectF(8, 8 + i * 12, 4, 4));
        p.setBrush(QColor(0xb8, 0xc4, 0xd0));
        p.drawRect(QRectF(16, 9 + i * 12, 14, 2));
    }
    // Badge: start the server (green play) or stop it (red square).
    p.setBrush(start ? QColor(0x27, 0xae, 0x60) : QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QRectF(24, 24, 22, 22));
    p.setBrush(Qt::white);
    if (start)
        p.drawPolygon(poly({{32, 29}, {32, 41}, {41, 35}}));
    else
        p.drawRect(QRectF(30, 30, 10, 10));
    save(image, start ? QStringLiteral("tftpopen.png") : QStringLiteral("tftpclose.png"));
}

void iconFile()
{
    QImage image = canvas(72, 72);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawFolder(p, QRectF(6, 12, 60, 48), false);
    save(image, QStringLiteral("file.png"));
}

void iconThirdParty()
{
    QImage image = canvas(72, 72);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 6, 0, 66);
    g.setColorAt(0, QColor(0x5d, 0x9c, 0xec));
    g.setColorAt(1, QColor(0x2f, 0x6b, 0xbf));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(6, 6, 60, 60), 14, 14);
    // A parcel: an application brought in from outside.
    p.setPen(stroke(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly({{36, 17}, {54, 27}, {54, 47}, {36, 57}, {18, 47}, {18, 27}}));
    p.drawLine(QPointF(18, 27), QPointF(36, 37));
    p.drawLine(QPointF(54, 27), QPointF(36, 37));
    p.drawLine(QPointF(36, 37), QPointF(36, 57));
    save(image, QStringLiteral("third_party.png"));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    background();
    logo();
    for (bool right : {false, true})
        for (bool pressed : {false, true})
            arrow(right, pressed);
    for (const Product& product : kProducts) {
        productPicture(product);
        namePicture(product);
    }
    iconOpen();
    iconSave();
    iconBack();
    iconRestore();
    iconServer(true);
    iconServer(false);
    iconFile();
    iconThirdParty();
    return g_ok ? 0 : 1;
}
