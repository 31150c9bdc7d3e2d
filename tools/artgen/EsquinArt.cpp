// Esquin: glyphs on discs in the menu, applets as boards of their catalogue
// cells, translucent tiled panels while dragged, its own home screen, round
// badges and landscapes in the settings.
#include "ProductArt.h"

#include "EsquinLayoutProfile.h"

namespace art {

namespace {

// Widths and heights stay inside the cells the catalogue gives the applet (n
// cells: more than 95 (n - 1) and at most 95 n wide, the same with 65 down),
// and inside the 465 x 195 a home screen has room for. In catalogue order.
const Applet kDrags[] = {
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
    // The search bar an opened package may place; the catalogue has none.
    {"QuickSearchBox_applet", {288, 48}},
};

} // namespace

ProductArt esquinArt()
{
    const QColor widget(224, 120, 40);
    const QColor task(20, 110, 120);
    const Glyph wifi = wifiGlyph({0.72, 0.12, 50, 80});
    const Glyph bluetooth = bluetoothGlyph({0.22, 0.78, 0.35, 0.65, 0.36, 0.64});
    const Glyph lock = lockGlyph({{0.35, 0.2, 0.3, 0.34},
                                  {0.35, 0.37, 0.35, 0.45},
                                  {0.65, 0.37, 0.65, 0.45},
                                  {0.28, 0.44, 0.44, 0.34},
                                  0.08});
    return {
        QStringLiteral("Esquin"),
        {glyphDisc,
         cellBoard,
         nullptr,
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}},
        {{},
         tiledPanel,
         {std::begin(kDrags), std::end(kDrags)},
         [] { return glyphDisc(QStringLiteral("ThirdApp"), 72); },
         QColor(24, 92, 100),
         QColor(8, 36, 44)},
        {{960, 800},
         {{1, 1, mosaic, -1}, {2, 11, hills, 78}},
         drawBadge,
         {
             {"menuicon/Esquin_account.png", 64, QColor(0, 128, 128), drawHeadset},
             {"tinyIcon/wifi.png", 50, widget, wifi},
             {"tinyIcon/bluetooth.png", 50, widget, bluetooth},
             {"tinyIcon/brightness.png", 50, widget, drawHalfSun},
             {"tinyIcon/dnd.png", 50, widget, drawMoon},
             {"tinyIcon/lockscreen.png", 50, widget, lock},
             {"tinyIcon/taskWi-Fi.png", 45, task, wifi},
             {"tinyIcon/taskBluetooth.png", 45, task, bluetooth},
             {"tinyIcon/taskDND.png", 45, task, drawMoon},
             {"tinyIcon/taskVoice.png", 45, task, drawMicrophone},
             {"tinyIcon/taskScreenOff.png", 45, task, drawPower},
             {"tinyIcon/taskDisabled.png", 45, QColor(90, 96, 100), drawCross},
         },
         [] {
             return strip({365, 100}, QColor(28, 64, 72), QColor(12, 30, 36), QColor(80, 150, 160), 20);
         }},
        &esquinLayoutProfile(),
    };
}

} // namespace art
