// Halvic: hexagons with the entry's initials, or a code where names share
// them, in the menu and on the Config Setting tab; applets as titled panels
// of their catalogue cells; a mosaic wallpaper and badges in the settings.
// The layout pictures come with that page.
#include "ProductArt.h"

#include <algorithm>

namespace art {

namespace {

// An applet in the menu tree: a titled panel of 56 by 40 pixels per cell.
QImage appletPanel(const QString& name, const QSize& cells)
{
    return titledPanel(name, QSize(cells.width() * 56, cells.height() * 40));
}

// Names whose initials another name has too: the Config Setting rows and a
// few applications.
const struct
{
    const char* name;
    const char* code;
} kCodes[] = {{"Contacts", "Ct"}, {"Advance", "Wg"},    {"Layout", "Ly"},
              {"Screen", "Wp"},   {"Taskbar", "Tb"},    {"ScreenSaver", "Sv"},
              {"Language", "Ln"}, {"Conference", "Cf"}, {"VT Market", "VT"}};

QImage codedHexagon(const QString& name, int size)
{
    const auto* found = std::find_if(std::begin(kCodes), std::end(kCodes),
                                     [&name](const auto& c) { return name == QLatin1String(c.name); });
    return found == std::end(kCodes) ? initialsHexagon(name, size)
                                     : labelledHexagon(name, QLatin1String(found->code), size);
}

} // namespace

ProductArt halvicArt()
{
    const QColor widget(104, 72, 168);
    const QColor task(40, 120, 84);
    const Glyph wifi = wifiGlyph({0.7, 0.13, 45, 90});
    const Glyph bluetooth = bluetoothGlyph({0.2, 0.8, 0.33, 0.67, 0.38, 0.62});
    const Glyph lock = lockGlyph({{0.33, 0.18, 0.34, 0.36},
                                  {0.33, 0.36, 0.33, 0.46},
                                  {0.67, 0.36, 0.67, 0.46},
                                  {0.26, 0.45, 0.48, 0.36},
                                  0.1});
    return {
        QStringLiteral("Halvic"),
        {codedHexagon,
         appletPanel,
         [] { return initialsHexagon(QStringLiteral("Third App"), 72); },
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}},
        {},
        {{960, 800},
         {{1, 1, mosaic, -1}},
         drawBadge,
         {
             {"menuicon/Halvic_account.png", 64, QColor(150, 60, 90), drawHeadset},
             {"tinyIcon/wifi.png", 52, widget, wifi},
             {"tinyIcon/bluetooth.png", 52, widget, bluetooth},
             {"tinyIcon/brightness.png", 52, widget, drawSun},
             {"tinyIcon/dnd.png", 52, widget, drawMoon},
             {"tinyIcon/lockscreen.png", 52, widget, lock},
             {"tinyIcon/taskWi-Fi.png", 45, task, wifi},
             {"tinyIcon/taskBluetooth.png", 45, task, bluetooth},
             {"tinyIcon/taskDND.png", 45, task, drawMoon},
             {"tinyIcon/taskVoice.png", 45, task, drawMicrophone},
             {"tinyIcon/taskScreenOff.png", 45, task, drawPower},
             {"tinyIcon/taskDisabled.png", 45, QColor(96, 92, 104), drawCross},
         },
         [] {
             return strip({365, 100}, QColor(46, 40, 70), QColor(22, 18, 36), QColor(120, 104, 170), 18);
         }},
    };
}

} // namespace art
