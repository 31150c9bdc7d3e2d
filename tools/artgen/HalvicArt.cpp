// Halvic: hexagons with the glyph of what an entry stands for, in the menu
// and on the Config Setting tab; applets as titled panels
// of their catalogue cells; the layout editor's home screen, its call screen
// and soft keys; a mosaic wallpaper and badges in the settings.
#include "ProductArt.h"

#include "Paint.h"

namespace art {

namespace {

// An applet in the menu tree: a titled panel of 56 by 40 pixels per cell.
QImage appletPanel(const QString& name, const QSize& cells, const AppletLabel& label)
{
    return titledPanel(name, QSize(cells.width() * 56, cells.height() * 40), label);
}

// The home screen: 5 by 3 cells of 95 by 65 from (15, 5), above the soft-key bar.
QImage desktopBackground()
{
    QImage bg = panel(QSize(480, 250), QColor(34, 84, 96), QColor(14, 34, 44));
    ruleCells(bg, QPoint(15, 5), QSize(95, 65), 5, 3, QColor(255, 255, 255, 24));
    return bg;
}

// The phone's fixed first screen: a call in progress with its keys.
QImage callScreen()
{
    QImage call = panel(QSize(480, 220), QColor(20, 40, 60), QColor(6, 14, 22));
    QPainter p(&call);
    p.drawImage(QRect(24, 24, 72, 72), labelTile(QColor(46, 160, 90), QStringLiteral("☎")));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRect(120, 34 + 22 * i, 200 - 50 * i, 10), 5, 5);
    const QColor keys[] = {QColor(46, 160, 90), QColor(60, 120, 200), QColor(200, 70, 60)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(keys[i]);
        p.drawRoundedRect(QRect(40 + 140 * i, 140, 120, 50), 10, 10);
    }
    return call;
}

// A soft key: a dark rounded square with a white sign.
QImage softKey(void (*sign)(QPainter& p))
{
    QImage key = panel(QSize(30, 30), QColor(70, 78, 92), QColor(40, 46, 56), 6);
    QPainter p(&key);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    sign(p);
    return key;
}

const NamedPicture kEditor[] = {
    {"desktop_background.png", desktopBackground},
    {"home_call.jpg", callScreen},
    {"home_contral_bg.png",
     [] {
         return panel({480, 30}, QColor(16, 20, 28), QColor(0, 0, 0));
     }},
    {"home_reduce_normal.png",
     [] {
         return softKey([](QPainter& p) { p.drawLine(8, 15, 22, 15); });
     }},
    {"home_back_normal.png",
     [] {
         return softKey([](QPainter& p) {
             const QPoint arrow[] = {{18, 8}, {10, 15}, {18, 22}};
             p.drawPolyline(arrow, 3);
         });
     }},
    {"home_home_normal.png",
     [] {
         return softKey([](QPainter& p) { p.drawImage(QRect(6, 5, 18, 18), house(QSize(18, 18), Qt::white)); });
     }},
    {"home_process_normal.png",
     [] {
         return softKey([](QPainter& p) {
             p.drawRect(8, 8, 10, 10);
             p.drawRect(12, 12, 10, 10);
         });
     }},
    {"home_add_normal.png",
     [] {
         return softKey([](QPainter& p) {
             p.drawLine(15, 8, 15, 22);
             p.drawLine(8, 15, 22, 15);
         });
     }},
};

// What an applet covers while dragged: inside its catalogue cells (n cells:
// more than 95 (n - 1) and at most 95 n wide, the same with 65 down) and
// inside the 465 x 195 a home screen has room for. In catalogue order.
const Applet kDrags[] = {
    {"Account name (5x3) applet", {428, 180}},
    {"Account name (3x2) applet", {250, 120}},
    {"Account name (5x2) applet", {430, 120}},
    {"MPK (2x3) applet", {160, 180}},
    {"MPK (4x3) applet", {340, 180}},
    {"MPK (5x3) applet", {428, 180}},
    {"Account Call Forwarding Setup (3x3) applet", {250, 180}},
    {"Setting DND (1x1) applet", {80, 55}},
    {"System Setting (2x1) applet", {160, 55}},
    {"System Setting (3x1) applet", {250, 55}},
    {"Weather Forecast (3x3) applet", {250, 180}},
    {"Bookmark (3x2) applet", {250, 120}},
    // The search bar an opened package may place; the catalogue has none.
    {"QuickSearchBox_applet", {288, 48}},
};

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
        {glyphHexagon,
         appletPanel,
         [] { return glyphHexagon(QStringLiteral("ThirdApp"), 72); },
         {"Contacts", "Advance", "Layout", "Screen", "Taskbar", "ScreenSaver", "Language"}},
        {{std::begin(kEditor), std::end(kEditor)}, titledPanel, {std::begin(kDrags), std::end(kDrags)}, nullptr},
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
