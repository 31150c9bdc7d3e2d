// Draws the Esquin menu pictures: a 72 x 72 icon per built-in application, a
// picture per applet shaped like its cells on the home screen (its
// applet-width and applet-height from the catalogue), and the seven 48 x 48
// row icons of the Config Setting tab. Flat shapes only, so the output does
// not depend on fonts. Reads resources/esquin_menu/Esquin_menuAll.xml and
// writes the pictures beside it and resources/esquin_menu.qrc.
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

// Hue and motif of a picture follow its name, so redrawing gives the same files.
int seedOf(const QString& name)
{
    // The first two bytes of the SHA-1 of the UTF-8 name, giving 0 to 65535. The value depends
    // only on the name.
    const QByteArray d = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return (uchar(d[0]) << 8) | uchar(d[1]);
}

// A disc in the name's hue with rings or bars inside.
QImage roundel(const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int seed = seedOf(name);
    const QColor base = QColor::fromHsv(seed % 360, 150, 210);
    const QRectF box(2, 2, w - 4, h - 4);
    p.setPen(QPen(base.darker(160), 2));
    p.setBrush(base);
    // A square size gives a disc; any other shape gets a rounded rectangle with 8-px corners.
    if (w == h)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 8, 8);
    // The stroke is a fourteenth of the shorter side, but at least 2 px: 72 gives 5 and 48 gives
    // 3.
    p.setPen(QPen(QColor(255, 255, 255, 230), qMax(2, qMin(w, h) / 14)));
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    const qreal r = qMin(w, h) * 0.28;
    // The lowest bit of the seed picks the motif: odd seeds get two rings, even seeds get three
    // bars spaced r / 1.5 apart.
    if (seed & 1) {
        p.drawEllipse(c, r, r);
        p.drawEllipse(c, r / 2, r / 2);
    } else {
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(c.x() - r, c.y() + i * r / 1.5), QPointF(c.x() + r, c.y() + i * r / 1.5));
    }
    return img;
}

// The applet's cells as a small grid of tiles.
QImage cells(const QString& name, int cols, int rows)
{
    // Each cell is 48 x 34, so an applet 4 wide and 1 high gives 192 x 34.
    const int cw = 48;
    const int ch = 34;
    // A missing or non-numeric applet-width or applet-height reads as 0 here, which makes the
    // image empty.
    QImage img(cols * cw, rows * ch, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(seedOf(name) % 360, 90, 230);
    p.setPen(QPen(base.darker(150), 2));
    for (int x = 0; x < cols; ++x) {
        for (int y = 0; y < rows; ++y) {
            // Alternate cells are lighter, in a checkerboard.
            p.setBrush(((x + y) % 2) ? base : base.lighter(115));
            p.drawRoundedRect(QRectF(x * cw + 2, y * ch + 2, cw - 4, ch - 4), 5, 5);
        }
    }
    return img;
}

bool save(const QImage& img, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // With no format given, Qt picks the format from the .png suffix.
    if (img.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString folder = root + QStringLiteral("/esquin_menu");

    QFile catalogue(folder + QStringLiteral("/Esquin_menuAll.xml"));
    QDomDocument doc;
    // Either failure reports the catalogue path and stops before anything is written.
    if (!catalogue.open(QIODevice::ReadOnly) || !doc.setContent(&catalogue)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(catalogue.fileName()));
        return 1;
    }

    QStringList menuIcons;
    bool ok = true;
    // Every child element of the root is read, whatever its tag.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString func = e.attribute(QStringLiteral("func-name"));
        // Only applets get underscores in the alias; for other elements the file name below gets
        // them but the alias keeps its spaces. "Call History" becomes the alias "Esquin_Call
        // History.png" but the file "Esquin_Call_History.png".
        QString alias = QStringLiteral("Esquin_") + func;
        if (e.tagName() == QLatin1String("applet"))
            alias.replace(QLatin1Char(' '), QLatin1Char('_'));
        QString file = alias;
        file.replace(QLatin1Char(' '), QLatin1Char('_'));
        // Applet elements get a cell grid; every other tag gets a 72 x 72 roundel.
        const QImage img = e.tagName() == QLatin1String("applet")
                               ? cells(func, e.attribute(QStringLiteral("applet-width")).toInt(),
                                       e.attribute(QStringLiteral("applet-height")).toInt())
                               : roundel(func, 72, 72);
        // save comes before && so that each picture is still attempted after a failure.
        ok = save(img, folder + QStringLiteral("/menuicon/") + file + QStringLiteral(".png")) && ok;
        // Alias and path are appended as a flat pair; section later reads the list two entries at
        // a time.
        menuIcons << alias + QStringLiteral(".png")
                  << QStringLiteral("esquin_menu/menuicon/") + file + QStringLiteral(".png");
    }

    QStringList rows;
    for (const char* name :
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}) {
        const QString file = QStringLiteral("Esquin_") + QLatin1String(name) + QStringLiteral(".png");
        // The roundel is seeded by the bare row name, not by the file name.
        ok = save(roundel(QLatin1String(name), 48, 48), folder + QStringLiteral("/SettingLog/") + file) && ok;
        rows << file << QStringLiteral("esquin_menu/SettingLog/") + file;
    }

    QFile qrc(root + QStringLiteral("/esquin_menu.qrc"));
    // Returns 1 without a message. The pictures already written stay on disk.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n"
        << "        <file alias=\"Esquin_menuAll.xml\">esquin_menu/Esquin_menuAll.xml</file>\n    "
           "</qresource>\n";
    // Writes one qresource block. With an odd count, the check i + 1 < size drops the last
    // unpaired entry.
    auto section = [&out](const char* prefix, const QStringList& pairs) {
        out << "    <qresource prefix=\"" << prefix << "\">\n";
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            out << "        <file alias=\"" << pairs.at(i) << "\">" << pairs.at(i + 1) << "</file>\n";
        out << "    </qresource>\n";
    };
    section("/menuicon", menuIcons);
    section("/SettingLog", rows);
    out << "</RCC>\n";
    // Exits with 1 if any picture failed, even though the resource file was written.
    return ok ? 0 : 1;
}
