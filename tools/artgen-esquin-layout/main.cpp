// Draws the Esquin layout editor's own pictures: the picture an applet
// carries when it is dragged onto a home screen (its size decides how many
// 95 x 65 cells it covers, so it follows the applet-width and applet-height
// of the catalogue) and the 72 x 72 picture of an imported application.
// The application pictures, applet previews and the editor's frame pictures
// come from other resource files. Flat shapes only, so the output does not
// depend on fonts. Writes resources/esquin_layout/ and resources/esquin_layout.qrc;
// the default layout Esquin_launcher_default.xml beside them is kept by hand.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

struct Applet
{
    const char* name;
    QSize drag; // the footprint on the grid; cells of 95 x 65
};

// In catalogue order. Widths and heights stay inside the cells the catalogue
// gives the applet (n cells: more than 95 (n - 1) and at most 95 n wide, the
// same with 65 down), and inside the 465 x 195 a home screen has room for.
const Applet kApplets[] = {
    {"MPK(6X1) applet", {420, 178}},
    {"MPK(4X1) applet", {340, 178}},
    {"MPK(2X1) applet", {170, 178}},
    {"DigitalClock applet", {250, 110}},
    {"AnalogClock applet", {74, 110}},
    {"Calendar applet", {90, 120}},
    {"Music applet", {170, 60}},
    {"RSSNews applet", {260, 178}},
    {"Bookmarks(3X2) applet", {260, 120}},
    {"WeatherForecast applet", {260, 178}},
    {"Account(6X1) applet", {420, 178}},
    {"Account(4X1) applet", {420, 120}},
    {"Account(2X1) applet", {260, 120}},
    {"SystemSettings(5X1) applet", {420, 60}},
    {"SystemSettings(3X1) applet", {260, 60}},
};

int seedOf(const QString& name)
{
    const QByteArray d = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return (uchar(d[0]) << 8) | uchar(d[1]);
}

// A rounded panel in the name's hue with one lighter tile per cell it covers.
QImage dragPicture(const QString& name, const QSize& size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = QColor::fromHsv(seedOf(name) % 360, 120, 200, 235);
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
    return img;
}

// A grey disc holding a parcel: an application that came from a package.
QImage importedApplication()
{
    QImage img(72, 72, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 88, 96), 2));
    p.setBrush(QColor(128, 138, 150));
    p.drawEllipse(QRectF(3, 3, 66, 66));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(22, 26, 28, 24));
    p.drawLine(QPointF(22, 34), QPointF(50, 34));
    p.drawLine(QPointF(36, 26), QPointF(36, 34));
    return img;
}

bool save(const QImage& img, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString folder = root + QStringLiteral("/esquin_layout/menuicon/");

    QStringList entries; // alias, file
    bool ok = true;
    for (const Applet& applet : kApplets) {
        QString alias = QStringLiteral("Esquin_") + QLatin1String(applet.name) + QStringLiteral("_drag.png");
        alias.replace(QLatin1Char(' '), QLatin1Char('_'));
        ok = save(dragPicture(QLatin1String(applet.name), applet.drag), folder + alias) && ok;
        entries << alias << alias;
    }
    ok = save(importedApplication(), folder + QStringLiteral("Esquin_ThirdApp.png")) && ok;
    entries << QStringLiteral("Esquin_ThirdApp.png") << QStringLiteral("Esquin_ThirdApp.png");

    QFile qrc(root + QStringLiteral("/esquin_layout.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n"
        << "        <file "
           "alias=\"Esquin_launcher_default.xml\">esquin_layout/Esquin_launcher_default.xml</file>\n"
        << "    </qresource>\n    <qresource prefix=\"/menuicon\">\n";
    for (int i = 0; i + 1 < entries.size(); i += 2)
        out << "        <file alias=\"" << entries.at(i) << "\">esquin_layout/menuicon/" << entries.at(i + 1)
            << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return ok ? 0 : 1;
}
