/*
 * Turns a name into an icon image: a table maps each known name to a glyph function and a base
 * colour, and each public function paints a backdrop shape in that colour and then lays the name's
 * glyph layer over it. Lookup is an exact, case-sensitive comparison against the table, so every
 * spelling a product uses needs its own row. A name not in the table gets a colour derived from
 * md5Word of the name and its initials as white text instead of a glyph. glyphCard also draws the
 * layer, at a smaller side, above a map of grid cells.
 */
#include "AppIcons.h"

#include "AppGlyphs.h"
#include "Glyphs.h"
#include "Paint.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// One table row: the exact name it answers to, the function that draws its white glyph, and the
// backdrop's base colour.
struct Concept
{
    // Compared through QLatin1String and case-sensitively, which is why "settings" and "Settings"
    // are separate rows.
    const char* name;
    // Called by glyphLayer with a painter that already has antialiasing on, drawing into a square
    // of side size.
    void (*glyph)(QPainter& p, int size);
    QColor colour;
};

// find takes the first row whose name matches, so a repeated name would hide its later rows.
// Spellings of one thing repeat the same glyph and colour, e.g. "Call History", "CallHistory" and
// "callhistory" all give the orange call-history icon.
const Concept kConcepts[] = {
    {"Phone", drawHandset, QColor(46, 160, 90)},
    {"VtMessage", drawEnvelope, QColor(40, 130, 210)},
    {"Email", drawAtSign, QColor(60, 100, 180)},
    {"Settings", drawGear, QColor(96, 110, 128)},
    {"Contacts", drawPerson, QColor(150, 90, 200)},
    {"Call History", drawCallHistory, QColor(220, 140, 40)},
    {"CallHistory", drawCallHistory, QColor(220, 140, 40)},
    {"Clock", drawAlarmClock, QColor(70, 80, 160)},
    {"Voice Mail", drawVoiceMail, QColor(30, 140, 150)},
    {"Gallery", drawLandscape, QColor(210, 80, 120)},
    {"Camera", drawCamera, QColor(80, 88, 100)},
    {"Music", drawMusicNote, QColor(230, 90, 50)},
    {"Browser", drawGlobe, QColor(30, 150, 200)},
    {"FileManager", drawFolder, QColor(220, 165, 40)},
    {"File Manager", drawFolder, QColor(220, 165, 40)},
    {"Calendar", drawCalendarPage, QColor(200, 60, 60)},
    {"Schedule", drawCalendarPage, QColor(200, 60, 60)},
    {"Calculator", drawCalculator, QColor(110, 124, 60)},
    {"Recorder", drawMicrophone, QColor(190, 50, 80)},
    {"Downloads", drawDownload, QColor(40, 150, 110)},
    {"BlackList", drawBlockedPerson, QColor(150, 44, 44)},
    {"VT Market", drawShoppingBag, QColor(240, 120, 30)},
    {"PNP", drawPlug, QColor(90, 100, 200)},
    {"BroadsoftXmpp", drawChat, QColor(40, 160, 170)},
    {"Diagnosis", drawPulse, QColor(180, 60, 140)},
    {"IP Location", drawMapPin, QColor(60, 160, 70)},
    {"Lync Setup", drawHeadset, QColor(40, 100, 170)},
    {"Backup", drawArchiveBox, QColor(140, 100, 60)},
    {"Conf", drawGroup, QColor(100, 70, 170)},
    {"Conference", drawGroup, QColor(100, 70, 170)},
    {"FTPServer", drawServer, QColor(70, 90, 110)},
    {"FTP Server", drawServer, QColor(70, 90, 110)},
    {"MPK", drawKeypad, QColor(170, 120, 40)},
    {"Information", drawInfo, QColor(50, 120, 200)},
    {"User helper", drawQuestion, QColor(40, 160, 140)},
    {"ThirdApp", drawParcelBox, QColor(128, 138, 150)},
    {"Video", drawVideoCamera, QColor(200, 70, 110)},
    {"Video Call", drawVideoCamera, QColor(200, 70, 110)},
    {"Media Player", drawPlayButton, QColor(220, 80, 60)},
    {"MediaPlayer", drawPlayButton, QColor(220, 80, 60)},
    {"Network", drawNetwork, QColor(40, 130, 160)},
    {"Display", drawBrightScreen, QColor(230, 150, 30)},
    {"Maintenance", drawWrench, QColor(110, 110, 130)},
    {"FactoryFunctions", drawWrench, QColor(110, 110, 130)},
    {"System", drawChip, QColor(70, 90, 150)},
    {"Peripheral", drawUsb, QColor(40, 140, 120)},
    {"AudioVideo", drawSpeaker, QColor(200, 90, 60)},
    {"Other", drawEllipsis, QColor(120, 120, 136)},
    {"QuickSearchBox", drawMagnifier, QColor(60, 130, 200)},
    {"Google Settings", drawAccountGear, QColor(60, 120, 90)},
    {"Personalize", drawPalette, QColor(190, 90, 160)},
    {"Weather", drawWeather, QColor(240, 160, 30)},
    {"RSS News", drawFeed, QColor(235, 120, 30)},
    {"Currency", drawCoin, QColor(200, 160, 40)},
    {"Radio", drawRadio, QColor(170, 70, 150)},
    {"World Clock", drawGlobe, QColor(40, 110, 170)},
    {"Digit Clock", drawDigitalClock, QColor(60, 70, 100)},
    {"Stock", drawChart, QColor(40, 150, 80)},
    {"Games", drawGamepad, QColor(110, 70, 170)},
    {"Horoscope", drawStar, QColor(110, 60, 170)},
    {"Account", drawAccountGear, QColor(60, 120, 90)},
    {"Running Apps", drawWindows, QColor(90, 100, 140)},
    // Other spellings of the things above.
    {"Call", drawHandset, QColor(46, 160, 90)},
    {"Recording", drawMicrophone, QColor(190, 50, 80)},
    {"Vt Market", drawShoppingBag, QColor(240, 120, 30)},
    {"Market", drawShoppingBag, QColor(240, 120, 30)},
    {"User Guide", drawQuestion, QColor(40, 160, 140)},
    {"settings", drawGear, QColor(96, 110, 128)},
    {"phonebook", drawPerson, QColor(150, 90, 200)},
    {"callhistory", drawCallHistory, QColor(220, 140, 40)},
    {"messages", drawEnvelope, QColor(40, 130, 210)},
    {"Gallery3D", drawLandscape, QColor(210, 80, 120)},
    {"DownloadProviderUi", drawDownload, QColor(40, 150, 110)},
    {"webbrowser", drawGlobe, QColor(30, 150, 200)},
    {"ip2location", drawMapPin, QColor(60, 160, 70)},
    {"filemanager", drawFolder, QColor(220, 165, 40)},
    {"calendar", drawCalendarPage, QColor(200, 60, 60)},
    {"calculator", drawCalculator, QColor(110, 124, 60)},
    {"alarmclock", drawAlarmClock, QColor(70, 80, 160)},
    // The Config Setting rows.
    {"Advance", drawOrderedList, QColor(40, 150, 136)},
    {"Language", drawSpeechLetter, QColor(60, 110, 190)},
    {"Taskbar", drawTaskBar, QColor(70, 78, 96)},
    {"ScreenSaver", drawSleepingScreen, QColor(80, 66, 150)},
    {"Screen", drawWallpaperScreen, QColor(30, 140, 180)},
    {"Layout", drawHomeLayout, QColor(200, 120, 40)},
};

// Linear scan over kConcepts; returns nullptr when no row's name equals name exactly.
const Concept* find(const QString& name)
{
    const auto* found = std::find_if(std::begin(kConcepts), std::end(kConcepts),
                                     [&name](const Concept& c) { return name == QLatin1String(c.name); });
    return found == std::end(kConcepts) ? nullptr : found;
}

QColor colourOf(const QString& name)
{
    const Concept* c = find(name);
    // Fallback hue is md5Word(name) modulo 360 with saturation 170 and value 190, so a given
    // name's colour depends only on its text.
    return c ? c->colour : QColor::fromHsv(int(md5Word(name) % 360), 170, 190);
}

// The first letters of the first two words, for a name without a glyph.
QString initials(const QString& name)
{
    // Example: "Sip Phone Tool" splits into three words; the first two give "SP" and the third is
    // skipped because result already holds two letters.
    QString result;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (result.size() < 2)
            result += word.at(0).toUpper();
    }
    // With fewer than two words the first two characters of the name are used as written, e.g.
    // "Radio2" gives "Ra", not "R"; an empty name gives an empty string.
    return result.size() < 2 ? name.left(2) : result;
}

// The glyph goes onto a layer of its own, so that its cut-outs show the
// backdrop and not what lies below the icon.
QImage glyphLayer(const QString& name, int size)
{
    // The layer has the same side as the glyph square, so the glyph draws in the layer's own
    // coordinates starting at 0,0.
    QImage layer = canvas(size, size);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (const Concept* c = find(name))
        c->glyph(p, size);
    else
        drawCentredText(p, QRect(0, 0, size, size), initials(name), size * 3 / 8, Qt::white);
    // The painter is ended so that painting on layer is finished before the image is returned.
    p.end();
    return layer;
}

QImage withGlyph(QImage icon, const QString& name)
{
    // The layer's side is taken from the icon's width only; every caller here passes a square size
    // by size canvas.
    const QImage layer = glyphLayer(name, icon.width());
    return paint(icon, [&layer](QPainter& p) { p.drawImage(0, 0, layer); });
}

} // namespace

QImage glyphTile(const QString& name, int size)
{
    const QColor base = colourOf(name);
    return withGlyph(paint(canvas(size, size),
                           [&](QPainter& p) {
                               // A 6% margin per side; for size 64 the margin is 3.84, the tile
                               // 56.32 wide, the corner radius 12.8 and the rim pen about 1.78.
                               const qreal m = size * 0.06;
                               const QRectF tile(m, m, size - 2 * m, size - 2 * m);
                               QLinearGradient g(tile.topLeft(), tile.bottomLeft());
                               g.setColorAt(0, base.lighter(130));
                               g.setColorAt(1, base.darker(120));
                               p.setPen(QPen(base.darker(170), size / 36.0));
                               p.setBrush(g);
                               p.drawRoundedRect(tile, size * 0.2, size * 0.2);
                           }),
                     name);
}

QImage glyphDisc(const QString& name, int size)
{
    const QColor base = colourOf(name);
    return withGlyph(paint(canvas(size, size),
                           [&](QPainter& p) {
                               // The disc is inset by 2 on each side so that its 2-wide rim stays
                               // inside the canvas.
                               p.setPen(QPen(base.darker(160), 2));
                               p.setBrush(base);
                               p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
                           }),
                     name);
}

QImage glyphHexagon(const QString& name, int size)
{
    const QColor base = colourOf(name);
    return withGlyph(paint(canvas(size, size),
                           [&](QPainter& p) {
                               const QPointF c(size / 2.0, size / 2.0);
                               const qreal r = size * 0.47;
                               QPolygonF hexagon;
                               for (int i = 0; i < 6; ++i) {
                                   // Angles start at 30 degrees and step by 60, so with y pointing
                                   // down one vertex lies straight below the centre and one
                                   // straight above. A radius of 0.47 leaves a 3% margin.
                                   const qreal a = M_PI / 6 + i * M_PI / 3;
                                   hexagon << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
                               }
                               // The gradient runs along the diagonal, lighter at the top left and
                               // darker at the bottom right.
                               QLinearGradient g(0, 0, size, size);
                               g.setColorAt(0, base.lighter(125));
                               g.setColorAt(1, base.darker(125));
                               // The rim pen is at least 1 wide, so small hexagons still get an
                               // outline.
                               p.setPen(QPen(base.darker(170), qMax(1.0, size / 30.0)));
                               p.setBrush(g);
                               p.drawPolygon(hexagon);
                           }),
                     name);
}

QImage glyphCard(const QString& name, int size, const QSize& span, const QSize& grid)
{
    const QColor base = colourOf(name);
    QImage card = paint(canvas(size, size), [&](QPainter& p) {
        const QRectF tile(1, 1, size - 2, size - 2);
        QLinearGradient g(tile.topLeft(), tile.bottomLeft());
        g.setColorAt(0, base.lighter(130));
        g.setColorAt(1, base.darker(125));
        p.setPen(QPen(base.darker(170), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(tile, size * 0.18, size * 0.18);
    });
    // The glyph in the upper part, the map below it.
    const int glyphSide = size * 18 / 25;
    const QImage glyph = glyphLayer(name, glyphSide);
    const qreal cell = size / 10.0;
    const qreal gap = qMax(1.0, size / 60.0);
    // Cells are 0.7 times as tall as they are wide. Example: size 100, grid 4 by 4 gives cell 10,
    // gap about 1.67, and a map of 45 by 33.
    const QSizeF map(grid.width() * cell + (grid.width() - 1) * gap,
                     grid.height() * cell * 0.7 + (grid.height() - 1) * gap);
    // The plate pads the map by two gaps on each side and ends two gaps above the bottom edge; for
    // the example it starts at about 24.2, 57 and measures about 51.7 by 39.7.
    const QRectF plate(QPointF((size - map.width()) / 2 - 2 * gap, size - map.height() - 6 * gap),
                       map + QSizeF(4 * gap, 4 * gap));
    return paint(card, [&](QPainter& p) {
        // The glyph is centred horizontally at the top. In the example its square reaches down to
        // 72, past the plate's top at 57; the plate is drawn after it and covers that strip.
        p.drawImage(QPointF((size - glyphSide) / 2.0, 0), glyph);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 16, 28, 150));
        p.drawRoundedRect(plate, 2 * gap, 2 * gap);
        for (int x = 0; x < grid.width(); ++x) {
            for (int y = 0; y < grid.height(); ++y) {
                // The lit cells form the top-left span.width() by span.height() block; a span
                // larger than the grid simply lights every cell.
                const bool covered = x < span.width() && y < span.height();
                p.setBrush(covered ? QColor(255, 255, 255) : QColor(255, 255, 255, 60));
                p.drawRect(QRectF(plate.left() + 2 * gap + x * (cell + gap),
                                  plate.top() + 2 * gap + y * (cell * 0.7 + gap), cell, cell * 0.7));
            }
        }
    });
}

} // namespace art
