// White glyphs for the settings pages' small icons, drawn into a square of
// the given side over a tile or badge. The shapes two products draw alike
// take their proportions, in fractions of the side, from the product's table.
#pragma once

#include <QLineF>
#include <QPainter>
#include <QRectF>

#include <functional>

namespace art {

using Glyph = std::function<void(QPainter& p, int size)>;

struct WifiShape
{
    double centreY;
    double ringStep; // radius added per ring
    int startDegrees;
    int spanDegrees;
};

struct BluetoothShape
{
    double top, bottom, left, right;
    double upper, lower; // where the diagonals meet the sides
};

struct LockShape
{
    QRectF shackle;
    QLineF leftLeg, rightLeg;
    QRectF body;
    double corner;
};

Glyph wifiGlyph(const WifiShape& shape);
Glyph bluetoothGlyph(const BluetoothShape& shape);
Glyph lockGlyph(const LockShape& shape);

void drawSun(QPainter& p, int size);
void drawHalfSun(QPainter& p, int size);
void drawMinusCircle(QPainter& p, int size);
void drawMoon(QPainter& p, int size);
void drawSpeaker(QPainter& p, int size);
void drawMicrophone(QPainter& p, int size);
void drawMonitorOff(QPainter& p, int size);
void drawPower(QPainter& p, int size);
void drawNoEntry(QPainter& p, int size);
void drawCross(QPainter& p, int size);
void drawPerson(QPainter& p, int size);
void drawHeadset(QPainter& p, int size);

} // namespace art
