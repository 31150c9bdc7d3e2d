// Fenzic: glyphs on rounded tiles in the menu and the dock, titled panels for
// the dragged applets, its own layout editor pieces, gradient wallpapers.
#include "ProductArt.h"

#include "FenzicLayoutProfile.h"

#include <algorithm>

namespace art {

namespace {

// The palette shows an applet at this size, whatever cells it covers.
const Applet kPreviews[] = {
    {"MPK(6X1) applet", {178, 130}},
    {"MPK(4X1) applet", {178, 130}},
    {"MPK(2X1) applet", {178, 130}},
    {"Bookmarks(2X2) applet", {160, 110}},
    {"DigitalClock applet", {250, 110}},
    {"AnalogClock applet", {160, 109}},
    {"Calendar applet", {154, 164}},
    {"Music applet", {64, 64}},
    {"RSSNews applet", {240, 175}},
    {"PhoneWidget applet", {480, 240}},
    {"WeatherForecast applet", {178, 130}},
    {"Account(Fixed) applet", {158, 221}},
    {"Account(6X1) applet", {323, 167}},
    {"Account(4X1) applet", {320, 120}},
    {"Account(2X1) applet", {178, 130}},
    {"SystemSettings(5X1) applet", {243, 48}},
    {"SystemSettings(3X1) applet", {145, 47}},
    {"QuickSearchBox_applet", {178, 40}},
};

// Looks the applet up by its exact name and draws it at the size from the table, ignoring the size
// it is given. An unlisted name gives a null QImage.
QImage preview(const QString& name, const QSize&, const AppletLabel& label)
{
    const auto* found = std::find_if(std::begin(kPreviews), std::end(kPreviews),
                                     [&name](const Applet& a) { return name == QLatin1String(a.name); });
    return found == std::end(kPreviews) ? QImage() : gridPreview(name, found->size, label);
}

QImage homeButton()
{
    // The house is drawn 40 by 40 at (16, 14): it is centred across the 72 px width, with 14 px
    // above and 18 px below.
    QImage home = panel(QSize(72, 72), QColor(90, 100, 115), QColor(50, 58, 70), 36);
    QPainter p(&home);
    p.drawImage(QRect(16, 14, 40, 40), house(QSize(40, 40), Qt::white));
    return home;
}

// A plus sign, round-capped, without antialiasing.
void drawPlus(QImage& image, const QColor& colour, int width, const QPoint& c, int arm)
{
    // Draws two lines of length 2 * arm crossing at c. With edit's arm of 9 at (17, 17), both
    // strokes run from 8 to 26 on the 34 px button.
    QPainter p(&image);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.x(), c.y() - arm, c.x(), c.y() + arm);
    p.drawLine(c.x() - arm, c.y(), c.x() + arm, c.y());
}

QImage editButton()
{
    QImage edit = panel(QSize(34, 34), QColor(250, 200, 60), QColor(220, 160, 20), 8);
    drawPlus(edit, Qt::white, 4, QPoint(17, 17), 9);
    return edit;
}

QImage addScreen()
{
    // Uses the same size, colour and width as layout_screen_unpressed, so the add box reads as an
    // idle screen box with a plus. The plus at (56, 21) with arm 10 spans 46 to 66 across and 11
    // to 31 down.
    QImage add = frame(QSize(113, 42), QColor(120, 130, 150), 2);
    drawPlus(add, QColor(60, 110, 170), 4, QPoint(56, 21), 10);
    return add;
}

// kFaint and kBright mark the disabled and enabled widget arrows. kArrow and kPicked mark the
// unpressed and pressed scroll buttons, and kPicked also draws the pressed screen frame; kBorder
// draws the idle frame.
const QColor kFaint(255, 255, 255, 70);
const QColor kBright(255, 255, 255, 230);
const QColor kArrow(255, 255, 255, 200);
const QColor kPicked(90, 190, 255);
const QColor kBorder(120, 130, 150);

// In the order of the resource file.
const NamedPicture kEditor[] = {
    {"bg_navigation_bar.png",
     [] {
         return panel({542, 48}, QColor(10, 14, 22, 210), QColor(0, 0, 0, 230));
     }},
    // The dock's keys, also Esquin's.
    {"call.png", [] { return glyphTile(QStringLiteral("Phone"), 72); }},
    {"voicemail_new.png", [] { return glyphTile(QStringLiteral("Voice Mail"), 72); }},
    {"callhistory.png", [] { return glyphTile(QStringLiteral("Call History"), 72); }},
    {"contact.png", [] { return glyphTile(QStringLiteral("Contacts"), 72); }},
    {"home.png", homeButton},
    {"custom_edit.png", editButton},
    {"InternetRadio.png",
     [] {
         return panel({542, 92}, QColor(52, 58, 70), QColor(28, 32, 40));
     }},
    {"widget_arrow_left_disable.png",
     [] {
         // Within each left or right pair only the colour changes.
         return triangle({28, 92}, false, true, false, kFaint);
     }},
    {"widget_arrow_left_unpressed.png",
     [] {
         return triangle({28, 92}, false, true, false, kBright);
     }},
    {"widget_arrow_right_disable.png",
     [] {
         return triangle({28, 92}, false, false, false, kFaint);
     }},
    {"widget_arrow_right_unpressed.png",
     [] {
         return triangle({28, 92}, false, false, false, kBright);
     }},
    {"panel.png",
     [] {
         return panel({480, 36}, QColor(70, 78, 92), QColor(44, 50, 60));
     }},
    {"layout_screen_split.png",
     [] {
         return panel({2, 24}, QColor(140, 150, 165), QColor(90, 98, 110));
     }},
    {"scroll_widget_background.png",
     [] {
         return panel({141, 352}, QColor(44, 50, 62), QColor(30, 34, 42));
     }},
    {"layout_screen_unpressed.png",
     [] {
         return frame({113, 42}, kBorder, 2);
     }},
    {"layout_screen_pressed.png",
     [] {
         // The pressed frame is thicker than the unpressed one (4 against 2) and uses kPicked.
         return frame({113, 42}, kPicked, 4);
     }},
    {"layout_screen_add_unpressed.png", addScreen},
    {"layout_screen_home.png",
     [] {
         return house({24, 22}, QColor(255, 200, 60));
     }},
    {"scroll_widget_upbutton_unpressed.png",
     [] {
         // The up and down buttons differ only in the first boolean argument.
         return triangle({24, 12}, true, false, true, kArrow);
     }},
    {"scroll_widget_upbutton_pressed.png",
     [] {
         return triangle({24, 12}, true, false, true, kPicked);
     }},
    {"scroll_widget_downbutton_unpressed.png",
     [] {
         return triangle({24, 12}, false, false, true, kArrow);
     }},
    {"scroll_widget_downbutton_pressed.png",
     [] {
         return triangle({24, 12}, false, false, true, kPicked);
     }},
    {"homepage_unpressed.png",
     [] {
         return panel({73, 35}, QColor(80, 130, 190), QColor(50, 90, 140), 6);
     }},
    {"homepage_pressed.png",
     [] {
         // Pressed reuses the unpressed button's darker colour as its lighter one, so the button
         // darkens by one step; the delete pair does the same.
         return panel({73, 35}, QColor(50, 90, 140), QColor(30, 60, 100), 6);
     }},
    {"delete_unpressed.png",
     [] {
         return panel({51, 35}, QColor(200, 80, 70), QColor(150, 50, 45), 6);
     }},
    {"delete_pressed.png",
     [] {
         return panel({51, 35}, QColor(150, 50, 45), QColor(110, 35, 30), 6);
     }},
};

// These drag sizes differ from the palette's for several applets; for example MPK(4X1) is dragged
// at 245 by 240 but previewed at 178 by 130.
const Applet kDrags[] = {
    {"MPK(4X1) applet", {245, 240}},
    {"MPK(2X1) applet", {158, 222}},
    {"MPK(6X1) applet", {321, 220}},
    {"DigitalClock applet", {250, 110}},
    {"AnalogClock applet", {74, 110}},
    {"Calendar applet", {154, 164}},
    {"Music applet", {160, 40}},
    {"SystemSettings(5X1) applet", {243, 48}},
    {"SystemSettings(3X1) applet", {145, 47}},
    {"RSSNews applet", {240, 175}},
    {"PhoneWidget applet", {480, 240}},
    {"Bookmarks(2X2) applet", {160, 110}},
    {"WeatherForecast applet", {241, 175}},
    {"Account(6X1) applet", {323, 167}},
    {"Account(4X1) applet", {320, 120}},
    {"Account(2X1) applet", {158, 115}},
    {"Account(Fixed) applet", {158, 221}},
    // The search bar an opened package may place; the catalogue has none.
    {"QuickSearchBox_applet", {288, 48}},
};

} // namespace

ProductArt fenzicArt()
{
    const QColor widget(40, 150, 136);
    const QColor task(60, 66, 80);
    // wifi, bluetooth and lock are built once and shared by the widget icons and the task icons,
    // which differ only in size and tile colour.
    const Glyph wifi = wifiGlyph({0.74, 0.13, 45, 90});
    const Glyph bluetooth = bluetoothGlyph({0.2, 0.8, 0.34, 0.66, 0.35, 0.65});
    const Glyph lock = lockGlyph({{0.34, 0.2, 0.32, 0.36},
                                  {0.34, 0.38, 0.34, 0.46},
                                  {0.66, 0.38, 0.66, 0.46},
                                  {0.27, 0.45, 0.46, 0.34},
                                  0.06});
    // A positional aggregate: the entries follow ProductArt's member order and must keep it.
    return {
        QStringLiteral("Fenzic"),
        {glyphTile,
         preview,
         [] { return glyphTile(QStringLiteral("ThirdApp"), 72); },
         {"Advance", "Language", "Taskbar", "ScreenSaver", "Screen", "Layout", "Contacts"}},
        // Placed applets look as the palette shows them.
        {{std::begin(kEditor), std::end(kEditor)},
         gridPreview,
         {std::begin(kDrags), std::end(kDrags)},
         nullptr,
         QColor(38, 70, 110),
         QColor(16, 28, 48)},
        {{1920, 1080},
         {{1, 1, flatBands, -1}, {2, 12, softDiscs, 80}, {13, 16, flatBands, -1}},
         drawTile,
         {
             {"menuicon/Fenzic_account.png", 64, QColor(52, 120, 200), drawPerson},
             {"tinyIcon/wifi.png", 48, widget, wifi},
             {"tinyIcon/bluetooth.png", 48, widget, bluetooth},
             {"tinyIcon/brightness.png", 48, widget, drawSun},
             {"tinyIcon/dnd.png", 48, widget, drawMinusCircle},
             {"tinyIcon/lockscreen.png", 48, widget, lock},
             {"tinyIcon/taskWi-Fi.png", 45, task, wifi},
             {"tinyIcon/taskBluetooth.png", 45, task, bluetooth},
             {"tinyIcon/taskDND.png", 45, task, drawMinusCircle},
             {"tinyIcon/taskVoice.png", 45, task, drawSpeaker},
             {"tinyIcon/taskScreenOff.png", 45, task, drawMonitorOff},
             {"tinyIcon/taskDisabled.png", 45, task, drawNoEntry},
         },
         [] {
             return strip({365, 100}, QColor(70, 76, 88), QColor(34, 38, 46), QColor(110, 118, 132), 14);
         }},
        &fenzicLayoutProfile(),
    };
}

} // namespace art
