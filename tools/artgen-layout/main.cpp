// Draws simple, flat pictures for the home-screen layout editor at the pixel
// sizes the editor depends on (application pictures 72 x 72, applet pictures
// at their own sizes, since those decide how many cells an applet covers),
// and writes the resource file that lists them.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// preview is drawn only with --all; the drag size is always drawn.
struct Applet
{
    const char* name;
    QSize preview;
    QSize drag;
};

// Application pictures for these names are drawn only with --all.
const char* const kItems[] = {
    "Settings", "Contacts",      "Call History", "Phone",       "VtMessage", "BlackList",  "VT Market",
    "PNP",      "BroadsoftXmpp", "Gallery",      "Music",       "Email",     "Diagnosis",  "Downloads",
    "Browser",  "IP Location",   "Lync Setup",   "FileManager", "Calendar",  "Calculator", "Clock",
    "Backup",   "Camera",        "Conf",         "FTPServer",   "MPK",       "Recorder",   "Voice Mail",
};

const Applet kApplets[] = {
    {"MPK(4X1) applet", {178, 130}, {245, 240}},
    {"MPK(2X1) applet", {178, 130}, {158, 222}},
    {"MPK(6X1) applet", {178, 130}, {321, 220}},
    {"DigitalClock applet", {250, 110}, {250, 110}},
    {"AnalogClock applet", {160, 109}, {74, 110}},
    {"Calendar applet", {154, 164}, {154, 164}},
    {"Music applet", {64, 64}, {160, 40}},
    {"SystemSettings(5X1) applet", {243, 48}, {243, 48}},
    {"SystemSettings(3X1) applet", {145, 47}, {145, 47}},
    {"RSSNews applet", {240, 175}, {240, 175}},
    {"PhoneWidget applet", {480, 240}, {480, 240}},
    {"Bookmarks(2X2) applet", {160, 110}, {160, 110}},
    {"WeatherForecast applet", {178, 130}, {241, 175}},
    {"Account(6X1) applet", {323, 167}, {323, 167}},
    {"Account(4X1) applet", {320, 120}, {320, 120}},
    {"Account(2X1) applet", {178, 130}, {158, 115}},
    {"Account(Fixed) applet", {158, 221}, {158, 221}},
};

// Set from argv[1] before any drawing. save fills both lists in call order, and writeQrc prints
// them, so writeQrc has to run last.
QString g_root;            // resources/
QStringList g_qrcIcon;     // aliases under /icon
QStringList g_qrcMenuIcon; // aliases under /menuicon

// Scales the first MD5 byte to a hue from 0 to 358; byte 128 gives 180.
QColor hueOf(const QString& name)
{
    const QByteArray h = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    return QColor::fromHsv((static_cast<unsigned char>(h.at(0)) * 360) / 256, 150, 200);
}

// Takes the first letter of each word except "applet", upper-cased: "Call History" gives "CH". A
// one-word name such as "Settings" falls back to its first two characters, "Se". The result never
// has more than two characters.
QString initials(const QString& name)
{
    QString letters;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("applet"))
            continue;
        letters += word.at(0).toUpper();
    }
    if (letters.size() < 2 && name.size() > 1)
        letters = name.left(2);
    return letters.left(2);
}

// Any write failure ends the process at once with code 1. Folder "icon" sends the resource entry
// to the /icon list; every other folder sends it to /menuicon.
void save(const QImage& image, const QString& folder, const QString& fileName, const QString& alias)
{
    QDir().mkpath(g_root + QStringLiteral("/fenzic_layout/") + folder);
    const QString path = g_root + QStringLiteral("/fenzic_layout/") + folder + QLatin1Char('/') + fileName;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // The alias is escaped because it goes inside an XML attribute; menu aliases keep their
    // spaces.
    const QString entry = QStringLiteral("        <file alias=\"%1\">fenzic_layout/%2/%3</file>")
                              .arg(alias.toHtmlEscaped(), folder, fileName);
    (folder == QLatin1String("icon") ? g_qrcIcon : g_qrcMenuIcon).append(entry);
}

QImage blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Requests DejaVu Sans by name. Qt substitutes another family where that one is absent, so these
// pictures can differ between machines. The text is centred and wrapped inside r.
void drawText(QPainter& p, const QRect& r, const QString& text, int pixelSize, const QColor& colour,
              bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// An empty label falls back to the name's initials.
QImage appPicture(const QString& name, const QColor& base, const QString& label)
{
    QImage image = blank(QSize(72, 72));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 72);
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(115));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // A 64 x 64 rounded square with a 4-px margin on each side.
    p.drawRoundedRect(QRectF(4, 4, 64, 64), 14, 14);
    drawText(p, QRect(4, 4, 64, 64), label.isEmpty() ? initials(name) : label, 26, Qt::white, true);
    return image;
}

QImage appletPicture(const QString& name, const QSize& size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = hueOf(name);
    const QRectF body(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(255, 255, 255, 230));
    g.setColorAt(1, QColor(225, 230, 238, 230));
    p.setBrush(g);
    p.setPen(QPen(base.darker(120), 2));
    p.drawRoundedRect(body, 8, 8);
    // The title band is 22 px high, or a third of the height for short pictures: a height of 48
    // gives 16.
    const int band = qMin(22, size.height() / 3);
    QPainterPath top;
    top.addRoundedRect(body.adjusted(1, 1, -1, 0), 7, 7);
    // Clipping to the band fills only the top of the rounded shape, so the band has rounded top
    // corners and a straight lower edge.
    p.setClipRect(QRectF(0, 0, size.width(), band));
    p.fillPath(top, base);
    p.setClipping(false);
    QString title = name;
    title.remove(QStringLiteral(" applet"));
    // The font size is the band height less 10, but at least 8: a 22-px band gives 12, and a 16-px
    // band gives 8.
    drawText(p, QRect(4, 0, size.width() - 8, band), title, qMax(8, band - 10), Qt::white, true);
    p.setPen(QPen(base.lighter(140), 1));
    // Faint rule lines every 14 px below the band, stopping 6 px above the bottom.
    for (int y = band + 10; y < size.height() - 6; y += 14)
        p.drawLine(10, y, size.width() - 10, y);
    return image;
}

// A flat picture with an optional centred text.
QImage panel(const QSize& size, const QColor& top, const QColor& bottom, int radius = 0)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return image;
}

// vertical picks the mode. In vertical mode only pointsUp matters; otherwise only pointsLeft does.
// The base is 16 px wide for vertical triangles and 24 px tall for horizontal ones.
QImage triangle(const QSize& size, bool pointsUp, bool pointsLeft, bool vertical, const QColor& colour)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    const qreal w = size.width();
    const qreal h = size.height();
    QPolygonF poly;
    if (vertical) {
        const qreal cx = w / 2;
        poly << QPointF(cx - 8, pointsUp ? h - 2 : 2) << QPointF(cx + 8, pointsUp ? h - 2 : 2)
             << QPointF(cx, pointsUp ? 2 : h - 2);
    } else {
        const qreal cy = h / 2;
        poly << QPointF(pointsLeft ? w - 8 : 8, cy - 12) << QPointF(pointsLeft ? w - 8 : 8, cy + 12)
             << QPointF(pointsLeft ? 8 : w - 8, cy);
    }
    p.drawPolygon(poly);
    return image;
}

QImage frame(const QSize& size, const QColor& border, int width)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Light inside: the page list draws the screen numbers in black on it.
    p.setBrush(QColor(214, 222, 234));
    p.setPen(QPen(border, width));
    // Insetting by half the pen width keeps the whole stroke inside the image.
    p.drawRoundedRect(QRectF(width / 2.0, width / 2.0, size.width() - width, size.height() - width), 5, 5);
    return image;
}

// The roof and body are filled first; the door is then punched out with the Clear mode, so it is
// fully transparent whatever the brush.
QImage house(const QSize& size, const QColor& colour)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    const qreal w = size.width();
    const qreal h = size.height();
    QPolygonF roof;
    roof << QPointF(w * 0.5, h * 0.08) << QPointF(w * 0.95, h * 0.5) << QPointF(w * 0.05, h * 0.5);
    p.drawPolygon(roof);
    p.drawRect(QRectF(w * 0.2, h * 0.48, w * 0.6, h * 0.45));
    p.setBrush(Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(w * 0.42, h * 0.65, w * 0.16, h * 0.28));
    return image;
}

void drawIcons()
{
    const QString icon = QStringLiteral("icon");
    // In /icon, each file's alias is the same as its file name.
    auto put = [&](const QImage& image, const char* name) {
        save(image, icon, QString::fromLatin1(name), QString::fromLatin1(name));
    };
    // Grid and dock.
    {
        QImage bg = panel(QSize(542, 294), QColor(38, 70, 110), QColor(16, 28, 48));
        QPainter p(&bg);
        p.setPen(QPen(QColor(255, 255, 255, 22), 1));
        // Vertical lines every 90 px and horizontal lines every 61 px.
        for (int c = 0; c <= 6; ++c)
            p.drawLine(16 + 90 * c, 2, 16 + 90 * c, 246);
        for (int r = 0; r <= 4; ++r)
            p.drawLine(16, 2 + 61 * r, 556, 2 + 61 * r);
        put(bg, "background.png");
    }
    put(panel(QSize(542, 48), QColor(10, 14, 22, 210), QColor(0, 0, 0, 230)), "bg_navigation_bar.png");
    put(appPicture(QStringLiteral("Phone"), QColor(46, 160, 90), QStringLiteral("☎")), "call.png");
    put(appPicture(QStringLiteral("Voice Mail"), QColor(60, 120, 200), QStringLiteral("VM")),
        "voicemail_new.png");
    put(appPicture(QStringLiteral("Call History"), QColor(220, 140, 40), QStringLiteral("CH")),
        "callhistory.png");
    put(appPicture(QStringLiteral("Contacts"), QColor(150, 90, 200), QStringLiteral("CT")), "contact.png");
    {
        // A radius of 36 on a 72-px square makes the panel a disc.
        QImage home = panel(QSize(72, 72), QColor(90, 100, 115), QColor(50, 58, 70), 36);
        QPainter p(&home);
        // The house is drawn at 40 x 40 and placed 16 px from the left and 14 px from the top.
        p.drawImage(QRect(16, 14, 40, 40), house(QSize(40, 40), Qt::white));
        put(home, "home.png");
    }
    {
        QImage edit = panel(QSize(34, 34), QColor(250, 200, 60), QColor(220, 160, 20), 8);
        QPainter p(&edit);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(17, 8, 17, 26);
        p.drawLine(8, 17, 26, 17);
        put(edit, "custom_edit.png");
    }
    // Palette.
    put(panel(QSize(542, 92), QColor(52, 58, 70), QColor(28, 32, 40)), "InternetRadio.png");
    // Horizontal triangles pointing left; the disabled and unpressed variants differ only in
    // alpha.
    put(triangle(QSize(28, 92), false, true, false, QColor(255, 255, 255, 70)),
        "widget_arrow_left_disable.png");
    put(triangle(QSize(28, 92), false, true, false, QColor(255, 255, 255, 230)),
        "widget_arrow_left_unpressed.png");
    put(triangle(QSize(28, 92), false, false, false, QColor(255, 255, 255, 70)),
        "widget_arrow_right_disable.png");
    put(triangle(QSize(28, 92), false, false, false, QColor(255, 255, 255, 230)),
        "widget_arrow_right_unpressed.png");
    // Bench bar.
    put(panel(QSize(480, 36), QColor(70, 78, 92), QColor(44, 50, 60)), "panel.png");
    put(panel(QSize(2, 24), QColor(140, 150, 165), QColor(90, 98, 110)), "layout_screen_split.png");
    // Page list.
    put(panel(QSize(141, 352), QColor(44, 50, 62), QColor(30, 34, 42)), "scroll_widget_background.png");
    put(frame(QSize(113, 42), QColor(120, 130, 150), 2), "layout_screen_unpressed.png");
    put(frame(QSize(113, 42), QColor(90, 190, 255), 4), "layout_screen_pressed.png");
    {
        QImage add = frame(QSize(113, 42), QColor(120, 130, 150), 2);
        QPainter p(&add);
        p.setPen(QPen(QColor(60, 110, 170), 4, Qt::SolidLine, Qt::RoundCap));
        // A plus sign centred near (56, 21) on the 113 x 42 frame.
        p.drawLine(56, 11, 56, 31);
        p.drawLine(46, 21, 66, 21);
        put(add, "layout_screen_add_unpressed.png");
    }
    put(house(QSize(24, 22), QColor(255, 200, 60)), "layout_screen_home.png");
    put(triangle(QSize(24, 12), true, false, true, QColor(255, 255, 255, 200)),
        "scroll_widget_upbutton_unpressed.png");
    put(triangle(QSize(24, 12), true, false, true, QColor(90, 190, 255)),
        "scroll_widget_upbutton_pressed.png");
    put(triangle(QSize(24, 12), false, false, true, QColor(255, 255, 255, 200)),
        "scroll_widget_downbutton_unpressed.png");
    put(triangle(QSize(24, 12), false, false, true, QColor(90, 190, 255)),
        "scroll_widget_downbutton_pressed.png");
    put(panel(QSize(73, 35), QColor(80, 130, 190), QColor(50, 90, 140), 6), "homepage_unpressed.png");
    put(panel(QSize(73, 35), QColor(50, 90, 140), QColor(30, 60, 100), 6), "homepage_pressed.png");
    put(panel(QSize(51, 35), QColor(200, 80, 70), QColor(150, 50, 45), 6), "delete_unpressed.png");
    put(panel(QSize(51, 35), QColor(150, 50, 45), QColor(110, 35, 30), 6), "delete_pressed.png");
}

// Works on its own copy of the name and replaces spaces with underscores.
QString diskName(QString name)
{
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The application pictures, applet previews and the imported-application
// picture are the menu's resources (they share their names with the menu
// rows); they are drawn here only with --all, for a tree without them.
void drawMenuIcons(bool all)
{
    const QString folder = QStringLiteral("menuicon");
    for (const char* item : kItems) {
        // Without all, the loop stops at its first item, so no application picture is drawn.
        if (!all)
            break;
        const QString name = QString::fromLatin1(item);
        // The file name gets underscores but the alias keeps the spaces: "Call History" is stored
        // as Fenzic_Call_History.png under the alias "Fenzic_Call History.png".
        save(appPicture(name, hueOf(name), QString()), folder,
             QStringLiteral("Fenzic_%1.png").arg(diskName(name)), QStringLiteral("Fenzic_%1.png").arg(name));
    }
    if (all) {
        save(appPicture(QStringLiteral("ThirdApp"), QColor(120, 130, 140), QStringLiteral("APK")), folder,
             QStringLiteral("Fenzic_ThirdApp.png"), QStringLiteral("Fenzic_ThirdApp.png"));
    }
    for (const Applet& applet : kApplets) {
        const QString name = QString::fromLatin1(applet.name);
        // Applets get underscores in both the file name and the alias.
        const QString base = QStringLiteral("Fenzic_") + diskName(name);
        if (all)
            save(appletPicture(name, applet.preview), folder, base + QStringLiteral(".png"),
                 base + QStringLiteral(".png"));
        save(appletPicture(name, applet.drag), folder, base + QStringLiteral("_drag.png"),
             base + QStringLiteral("_drag.png"));
    }
}

void writeQrc()
{
    QFile qrc(g_root + QStringLiteral("/fenzic_layout.qrc"));
    // Exits with 1 when the resource file cannot be opened; the pictures already drawn stay on
    // disk.
    if (!qrc.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the resource file\n");
        std::exit(1);
    }
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
        << "    <qresource prefix=\"/\">\n"
        << "        <file "
           "alias=\"Fenzic_launcher_default.xml\">fenzic_layout/Fenzic_launcher_default.xml</file>\n"
        << "    </qresource>\n"
        << "    <qresource prefix=\"/icon\">\n";
    // qAsConst keeps the range loop from detaching the global list.
    for (const QString& line : qAsConst(g_qrcIcon))
        out << line << '\n';
    out << "    </qresource>\n    <qresource prefix=\"/menuicon\">\n";
    for (const QString& line : qAsConst(g_qrcMenuIcon))
        out << line << '\n';
    out << "    </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // --all is accepted only as the second of exactly two arguments.
    const bool all = argc == 3 && qstrcmp(argv[2], "--all") == 0;
    if (argc != 2 && !all) {
        std::fprintf(stderr, "usage: artgen-layout <resources folder> [--all]\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // /icon entries are collected first, then /menuicon, and the resource file is written last
    // from both lists.
    drawIcons();
    drawMenuIcons(all);
    writeQrc();
    return 0;
}
