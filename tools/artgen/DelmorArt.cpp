// Delmor: glyphs on rounded tiles in the menu, applets as square cards of
// their glyph over the cells they cover and, while dragged, as tiled panels
// of those cells; the layout editor's home screen drawn from its own cells,
// its palette strip and screen indicators; banded landscapes as wallpapers.
// The editor's frame pictures are Fenzic's.
#include "ProductArt.h"

#include "DelmorLayoutProfile.h"

namespace art {

namespace {

const NamedPicture kEditor[] = {
    {"velsiprand.png",
     [] {
         return strip({480, 80}, QColor(40, 52, 70), QColor(16, 22, 32), QColor(90, 110, 140), 0);
     }},
    // Indicators: a small disc per screen, the current one large.
    {"Desk_Screen_unpressed.png",
     [] {
         return panel({15, 15}, QColor(150, 160, 176), QColor(96, 104, 120), 7);
     }},
    {"Desk_Screen_pressed.png",
     [] {
         return panel({32, 32}, QColor(110, 190, 250), QColor(40, 120, 200), 16);
     }},
};

// 80 k - 32 by 72 k - 24 pixels for k cells: inside the cells and the room
// a screen has. In catalogue order.
const Applet kDrags[] = {
    {"settings_applet", {128, 48}},         {"Music_applet", {368, 48}},
    {"QuickSearchBox_applet", {288, 48}},   {"Calendar_applet", {208, 192}},
    {"alarmclock_applet", {128, 192}},      {"RSSNews_applet", {208, 192}},
    {"Weather_applet", {208, 192}},         {"Account_applet", {368, 192}},
    {"RunningAppWidget_applet", {128, 48}},
};

// The palette's picture of an applet: the glyph of what it shows over the
// home screen's cells, those it covers once placed lit. Square, as the
// palette's box is; the picture dragged keeps the applet's own shape.
QImage paletteCard(const QString& name, const QSize&, const AppletLabel& label)
{
    static const struct
    {
        const char* applet;
        const char* thing; // AppIcons.h
    } kThings[] = {{"settings_applet", "Settings"},
                   {"Music_applet", "Music"},
                   {"QuickSearchBox_applet", "QuickSearchBox"},
                   {"Calendar_applet", "Calendar"},
                   {"alarmclock_applet", "Clock"},
                   {"RSSNews_applet", "RSS News"},
                   {"Weather_applet", "Weather"},
                   {"Account_applet", "Account"},
                   {"RunningAppWidget_applet", "Running Apps"}};
    QString thing = name;
    for (const auto& t : kThings) {
        if (name == QLatin1String(t.applet))
            thing = QLatin1String(t.thing);
    }
    const LayoutProfile& grid = delmorLayoutProfile();
    return glyphCard(thing, 60, label.span.isValid() ? label.span : QSize(1, 1),
                     QSize(grid.columns, grid.rows));
}

} // namespace

ProductArt delmorArt()
{
    return {
        QStringLiteral("Delmor"),
        {glyphTile, paletteCard, [] { return glyphTile(QStringLiteral("ThirdApp"), 72); }, {}},
        {{std::begin(kEditor), std::end(kEditor)},
         tiledPanel,
         {std::begin(kDrags), std::end(kDrags)},
         nullptr,
         QColor(30, 76, 70),
         QColor(10, 30, 28)},
        {{640, 272}, {{1, 14, flatBands, -1}}, drawTile, {}, nullptr},
        &delmorLayoutProfile(),
    };
}

} // namespace art
