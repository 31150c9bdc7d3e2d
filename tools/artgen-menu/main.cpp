// Draws the pictures of the launcher menu editor and the Config Setting tab:
// one icon per built-in application (72 x 72), one preview per applet at its
// palette size, the icon of imported applications and the seven row icons of
// the Config tab (48 x 48). Shapes only, no text, so the output does not
// depend on installed fonts. Writes resources/fenzic_menu/... and
// resources/fenzic_menu.qrc.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// One palette entry: the applet's name and its preview's width and height in pixels. The name both
// picks the preview's hue and, with spaces turned into underscores, forms its alias.
struct Applet
{
    const char* name;
    int w, h;
};

// Each name gives one 72-pixel icon with the alias "Fenzic_" + name + ".png". Aliases keep their
// spaces, while diskName() turns spaces into underscores only in the file name. So "Call History"
// is reached as :/menuicon/Fenzic_Call History.png but stored as menuicon/Fenzic_Call_History.png.
const char* const kItems[] = {"Settings",   "Contacts",  "Call History", "Phone",       "VtMessage",
                              "BlackList",  "VT Market", "PNP",          "BroadsoftXmpp", "Gallery",
                              "Music",      "Email",     "Diagnosis",    "Downloads",   "Browser",
                              "IP Location", "Lync Setup", "FileManager", "Calendar",    "Calculator",
                              "Clock",      "Backup",    "Camera",       "Conf",        "FTPServer",
                              "MPK",        "Recorder",  "Voice Mail"};

// Preview sizes of the palette.
const Applet kApplets[] = {{"MPK(6X1) applet", 178, 130},        {"MPK(4X1) applet", 178, 130},
                           {"MPK(2X1) applet", 178, 130},        {"Bookmarks(2X2) applet", 160, 110},
                           {"DigitalClock applet", 250, 110},    {"AnalogClock applet", 160, 109},
                           {"Calendar applet", 154, 164},        {"Music applet", 64, 64},
                           {"RSSNews applet", 240, 175},         {"PhoneWidget applet", 480, 240},
                           {"WeatherForecast applet", 178, 130}, {"Account(Fixed) applet", 158, 221},
                           {"Account(6X1) applet", 323, 167},    {"Account(4X1) applet", 320, 120},
                           {"Account(2X1) applet", 178, 130},    {"SystemSettings(5X1) applet", 243, 48},
                           {"SystemSettings(3X1) applet", 145, 47}};

// Each row gives a 48-pixel icon under SettingLog/. No row name holds a space, so its alias and
// its file name are the same.
const char* const kRows[] = {"Advance", "Language", "Taskbar", "ScreenSaver", "Screen", "Layout", "Contacts"};

// The folder given on the command line. save() writes below g_root/fenzic_menu and writeQrc()
// writes the .qrc beside that folder, which is why every path in the .qrc starts with
// fenzic_menu/.
QString g_root;
// A flat list of pairs, appended two at a time and only after the picture was saved. Its length
// therefore stays even, and writeQrc() can step through it by two.
QStringList g_menuIcons;    // alias, file
// Same pair layout as g_menuIcons, filled by main() for the Config rows only.
QStringList g_settingLog;   // alias, file

// Folds the first four bytes of the MD5 digest of the UTF-8 name into a little-endian number, so a
// name gets the same hue and glyph on every run. The uchar casts keep bytes of 128 or more from
// sign-extending into the upper bits.
quint32 hashOf(const QString& s)
{
    const QByteArray h = QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5);
    return quint32(uchar(h[0])) | quint32(uchar(h[1])) << 8 | quint32(uchar(h[2])) << 16 | quint32(uchar(h[3])) << 24;
}

QString diskName(QString s)
{
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    return s;
}

// Creates any missing folders of the target first, and the .png suffix selects the format. On
// failure it reports the path and returns false, and the caller then leaves the picture out of the
// resource list.
bool save(const QImage& image, const QString& relative)
{
    const QString path = g_root + QStringLiteral("/fenzic_menu/") + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Qt leaves a new QImage's pixels uninitialised, so the transparent fill is what keeps the corners
// outside the rounded shapes clear.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A rounded tile in a hue of its own with a simple glyph chosen by the name.
QImage appIcon(const QString& name, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const quint32 h = hashOf(name);
    // Hue and glyph both come from the same hash: the hue from h % 360, the glyph from the bits
    // above the ninth taken modulo 5. Two names can therefore share a hue and still differ in
    // glyph.
    const int hue = int(h % 360);
    // Margin, pen and radii scale with size. At 72 pixels the margin is 4.32, the tile is 63.36
    // wide, the border pen is 2 and the corner radius is 14.4.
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
    // Glyph radius: 15.84 at 72 pixels.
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
        // Three bars, each 0.45r tall and 0.75r below the last, spanning from c.y - r down to c.y
        // + 0.95r.
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(c.x() - r, c.y() - r + i * r * 0.75, 2 * r, r * 0.45), 3, 3);
        break;
    default: {
        QPainterPath star;
        // Ten points, 36 degrees apart, alternating between r and 0.45r and starting straight up.
        // Each y subtracts the sine because image y grows downward.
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
    return image;
}

// A translucent panel with a grid of small cells, in the applet's own hue.
QImage appletPreview(const QString& name, int w, int h)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int hue = int(hashOf(name) % 360);
    // Inset by one pixel so that the 2-pixel border, which is centred on the edge, is not clipped
    // by the image.
    QRectF panel(1, 1, w - 2, h - 2);
    p.setPen(QPen(QColor::fromHsv(hue, 200, 120), 2));
    p.setBrush(QColor::fromHsv(hue, 90, 230, 220));
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(hue, 170, 170, 230));
    // The cell pitch is a quarter of the shorter side in integer pixels, never below 10, and each
    // drawn cell is 4 smaller. A cell is kept only while it ends at least 6 pixels from the edge.
    // For 178 x 130 the pitch is 32: rows at y 6, 38 and 70 (102 + 28 > 124 stops the loop) and
    // columns at x 6 to 134, giving 3 x 5 cells.
    const int cell = qMax(10, qMin(w, h) / 4);
    for (int y = 6; y + cell - 4 <= h - 6; y += cell) {
        for (int x = 6; x + cell - 4 <= w - 6; x += cell)
            p.drawRoundedRect(QRectF(x, y, cell - 4, cell - 4), 3, 3);
    }
    return image;
}

// Saves under menuicon/ with underscores in the file name. The untouched alias is recorded only
// when the save worked.
void addMenuIcon(const QString& alias, const QImage& image)
{
    const QString file = QStringLiteral("menuicon/") + diskName(alias);
    if (save(image, file))
        g_menuIcons << alias << file;
}

// Writes three qresource groups: the root prefix with its one fixed entry, then /menuicon and
// /SettingLog built from the pair lists. Returns false only when the file cannot be opened.
bool writeQrc()
{
    QFile f(g_root + QStringLiteral("/fenzic_menu.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n";
    out << "    <qresource prefix=\"/\">\n";
    out << "        <file alias=\"Fenzic_menuAll.xml\">fenzic_menu/Fenzic_menuAll.xml</file>\n";
    out << "    </qresource>\n";
    out << "    <qresource prefix=\"/menuicon\">\n";
    for (int i = 0; i < g_menuIcons.size(); i += 2)
        out << "        <file alias=\"" << g_menuIcons[i] << "\">fenzic_menu/" << g_menuIcons[i + 1] << "</file>\n";
    out << "    </qresource>\n";
    out << "    <qresource prefix=\"/SettingLog\">\n";
    for (int i = 0; i < g_settingLog.size(); i += 2)
        out << "        <file alias=\"" << g_settingLog[i] << "\">fenzic_menu/" << g_settingLog[i + 1] << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return true;
}

} // namespace

// Needs exactly one argument, the resources folder, and exits with 2 otherwise. A picture that
// fails to save only drops out of the .qrc; the exit code is 1 only when the .qrc cannot be
// opened.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen-menu <resources folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    for (const char* item : kItems) {
        const QString name = QLatin1String(item);
        addMenuIcon(QStringLiteral("Fenzic_") + name + QStringLiteral(".png"), appIcon(name, 72));
    }
    // The preview's colour is hashed from the applet name with its spaces, while the alias uses
    // the underscored form.
    for (const Applet& a : kApplets) {
        QString picture = QLatin1String(a.name);
        picture.replace(QLatin1Char(' '), QLatin1Char('_'));
        addMenuIcon(QStringLiteral("Fenzic_") + picture + QStringLiteral(".png"),
                    appletPreview(QLatin1String(a.name), a.w, a.h));
    }
    // Hashed from a phrase rather than from its alias, so this icon gets whatever hue and glyph
    // that phrase yields.
    addMenuIcon(QStringLiteral("Fenzic_ThirdApp.png"), appIcon(QStringLiteral("third party application"), 72));
    for (const char* row : kRows) {
        const QString alias = QStringLiteral("Fenzic_") + QLatin1String(row) + QStringLiteral(".png");
        const QString file = QStringLiteral("SettingLog/") + alias;
        // Skips addMenuIcon() because these icons belong to the /SettingLog group and their alias
        // is their file name.
        if (save(appIcon(QLatin1String(row), 48), file))
            g_settingLog << alias << file;
    }
    return writeQrc() ? 0 : 1;
}
