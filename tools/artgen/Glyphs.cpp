/*
 * Draws the white glyphs of the settings icons into a square of side s, giving every coordinate as
 * a fraction of s so that one glyph serves any icon size. The three shapes a product tunes (wifi,
 * bluetooth, lock) come from factories that copy their shape table into the returned lambda, so
 * the Glyph does not depend on the table afterwards. The other glyphs are plain functions with
 * fixed fractions. Each glyph sets its own pen and brush and restores neither, so a caller that
 * paints after a glyph must set its own. Strokes use stroke(), and filled parts are white with no
 * pen.
 */
#include "Glyphs.h"

#include "Paint.h"

#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

// Draws count strokes radiating from c, each running from inner·s to outer·s away from the centre.
void drawRays(QPainter& p, const QPointF& c, int s, int count, double inner, double outer)
{
    for (int i = 0; i < count; ++i) {
        // count / 2 is integer division, so for the even counts used here the step is 2π / count:
        // count 8 gives π/4 (rays at 0°, 45°, … 315°) and count 12 gives 30° steps.
        const double a = i * M_PI / (count / 2);
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * inner,
                   c + QPointF(std::cos(a), std::sin(a)) * s * outer);
    }
}

} // namespace

Glyph wifiGlyph(const WifiShape& shape)
{
    // The shape is captured by value.
    return [shape](QPainter& p, int s) {
        p.setPen(stroke(s * 0.07));
        p.setBrush(Qt::NoBrush);
        const QPointF c(s / 2.0, s * shape.centreY);
        // The rings share the centre (s/2, centreY·s) and have radii of one, two and three
        // ringStep·s. Qt takes arc angles in sixteenths of a degree, counter-clockwise from three
        // o'clock, hence the ×16. With Halvic's {0.7, 0.13, 45, 90} at s = 52, the centre is (26,
        // 36.4), the radii are about 6.8, 13.5 and 20.3, and each arc spans 45° to 135°, above the
        // centre.
        for (int i = 1; i <= 3; ++i) {
            const double r = s * shape.ringStep * i;
            p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), shape.startDegrees * 16,
                      shape.spanDegrees * 16);
        }
        // The dot is filled after the arcs, with the pen cleared so that it gets no outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c, s * 0.05, s * 0.05);
    };
}

Glyph bluetoothGlyph(const BluetoothShape& shape)
{
    return [shape](QPainter& p, int s) {
        p.setPen(stroke(s * 0.065));
        p.setBrush(Qt::NoBrush);
        const double x = s * 0.5;
        // The path is one open polyline: a diagonal from (left, upper) down to (right, lower),
        // then to the bottom of the centre line, up the stem to the top, across to (right, upper)
        // and down to (left, lower). Both ends stay open strokes. With Halvic's table the stem
        // runs from 0.2 to 0.8 of the side.
        QPainterPath path;
        path.moveTo(s * shape.left, s * shape.upper);
        path.lineTo(s * shape.right, s * shape.lower);
        path.lineTo(x, s * shape.bottom);
        path.lineTo(x, s * shape.top);
        path.lineTo(s * shape.right, s * shape.upper);
        path.lineTo(s * shape.left, s * shape.lower);
        p.drawPath(path);
    };
}

Glyph lockGlyph(const LockShape& shape)
{
    return [shape](QPainter& p, int s) {
        p.setPen(stroke(s * 0.07));
        p.setBrush(Qt::NoBrush);
        // The shackle is the upper half (0° to 180°) of the ellipse in shackle, and the legs hang
        // from its ends.
        p.drawArc(scaled(shape.shackle, s), 0, 180 * 16);
        p.drawLine(scaled(shape.leftLeg.p1(), s), scaled(shape.leftLeg.p2(), s));
        p.drawLine(scaled(shape.rightLeg.p1(), s), scaled(shape.rightLeg.p2(), s));
        // The body is filled last so that it covers the legs' lower ends. In Halvic's table the
        // legs reach 0.46 of the side and the body starts at 0.45.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(scaled(shape.body, s), s * shape.corner, s * shape.corner);
    };
}

void drawSun(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The disc has radius 0.14·s and the rays start at 0.23·s, leaving a 0.09·s gap between disc
    // and rays.
    p.drawEllipse(c, s * 0.14, s * 0.14);
    p.setPen(stroke(s * 0.06));
    drawRays(p, c, s, 8, 0.23, 0.33);
}

void drawHalfSun(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    // This is an outlined ring of radius 0.15·s, whose left half is then filled, with twelve
    // shorter and thinner rays added last.
    p.drawEllipse(c, s * 0.15, s * 0.15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath half;
    half.moveTo(c);
    // arcTo from 90° sweeping 180° counter-clockwise runs from the top through the left to the
    // bottom. With the move to c and closeSubpath, this gives the left half-disc.
    half.arcTo(QRectF(c.x() - s * 0.15, c.y() - s * 0.15, s * 0.3, s * 0.3), 90, 180);
    half.closeSubpath();
    p.drawPath(half);
    p.setPen(stroke(s * 0.05));
    drawRays(p, c, s, 12, 0.24, 0.31);
}

void drawMinusCircle(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The ring has radius 0.3·s, and the bar spans 0.33 to 0.67 of the side across its middle.
    p.drawEllipse(c, s * 0.3, s * 0.3);
    p.drawLine(QPointF(s * 0.33, s * 0.5), QPointF(s * 0.67, s * 0.5));
}

void drawMoon(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath moon;
    moon.addEllipse(QPointF(s * 0.48, s * 0.5), s * 0.26, s * 0.26);
    QPainterPath bite;
    bite.addEllipse(QPointF(s * 0.6, s * 0.4), s * 0.22, s * 0.22);
    // subtracted keeps the part of the disc outside the bite. The bite's centre sits up and to the
    // right, so what remains is a crescent opening toward the upper right.
    p.drawPath(moon.subtracted(bite));
}

void drawSpeaker(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath speaker;
    // The outline has six points: a box from x 0.22 to 0.34 that widens into a cone reaching 0.26
    // to 0.74 of the side at x 0.5.
    speaker.moveTo(s * 0.22, s * 0.4);
    speaker.lineTo(s * 0.34, s * 0.4);
    speaker.lineTo(s * 0.5, s * 0.26);
    speaker.lineTo(s * 0.5, s * 0.74);
    speaker.lineTo(s * 0.34, s * 0.6);
    speaker.lineTo(s * 0.22, s * 0.6);
    speaker.closeSubpath();
    p.drawPath(speaker);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    // Both arcs run from −50° to +50°, on the right of their boxes. The second box is larger, so
    // its arc lies farther out.
    p.drawArc(QRectF(s * 0.42, s * 0.34, s * 0.24, s * 0.32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(s * 0.38, s * 0.24, s * 0.4, s * 0.52), -50 * 16, 100 * 16);
}

void drawMicrophone(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The corner radius is half the capsule's width (0.09 of 0.18), so its ends are fully round.
    p.drawRoundedRect(QRectF(s * 0.41, s * 0.2, s * 0.18, s * 0.36), s * 0.09, s * 0.09);
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    // Starting at 200° and spanning 140°, the arc ends at 340° and passes through 270°, the
    // bottom, forming the cradle under the capsule.
    p.drawArc(QRectF(s * 0.3, s * 0.26, s * 0.4, s * 0.4), 200 * 16, 140 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.66), QPointF(s * 0.5, s * 0.78));
    p.drawLine(QPointF(s * 0.4, s * 0.78), QPointF(s * 0.6, s * 0.78));
}

void drawMonitorOff(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.24, s * 0.6, s * 0.4), s * 0.04, s * 0.04);
    p.drawLine(QPointF(s * 0.4, s * 0.76), QPointF(s * 0.6, s * 0.76));
    p.drawLine(QPointF(s * 0.5, s * 0.64), QPointF(s * 0.5, s * 0.76));
    // A diagonal runs across the screen outline, from its upper left to its lower right.
    p.drawLine(QPointF(s * 0.3, s * 0.32), QPointF(s * 0.7, s * 0.56));
}

void drawPower(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.06));
    p.setBrush(Qt::NoBrush);
    const QPointF c(s / 2.0, s * 0.53);
    // A negative span draws clockwise: from 120° through 0° to −120°, 240° in all, leaving a 120°
    // gap.
    p.drawArc(QRectF(c.x() - s * 0.24, c.y() - s * 0.24, s * 0.48, s * 0.48), 120 * 16, -240 * 16);
    p.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.5));
}

void drawNoEntry(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.07, QColor(230, 230, 230)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, s * 0.28, s * 0.28);
    // A single diagonal at 45°, from top-left to bottom-right, is drawn inside the ring in a
    // slightly off-white pen.
    p.drawLine(c + QPointF(-0.2, -0.2) * s, c + QPointF(0.2, 0.2) * s);
}

void drawCross(QPainter& p, int s)
{
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(stroke(s * 0.07, QColor(235, 235, 235)));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-0.18, -0.18) * s, c + QPointF(0.18, 0.18) * s);
    p.drawLine(c + QPointF(-0.18, 0.18) * s, c + QPointF(0.18, -0.18) * s);
}

void drawPerson(QPainter& p, int s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(s * 0.5, s * 0.36), s * 0.15, s * 0.15);
    QPainterPath body;
    body.moveTo(s * 0.22, s * 0.82);
    // The two control points at 0.52·s lift the curve into shoulders, and closeSubpath adds the
    // straight base back to the start.
    body.cubicTo(s * 0.22, s * 0.52, s * 0.78, s * 0.52, s * 0.78, s * 0.82);
    body.closeSubpath();
    p.drawPath(body);
}

void drawHeadset(QPainter& p, int s)
{
    p.setPen(stroke(s * 0.07));
    p.setBrush(Qt::NoBrush);
    // The band is the upper half of its circle, and the ear cups and the dot are filled over its
    // ends.
    p.drawArc(QRectF(s * 0.24, s * 0.2, s * 0.52, s * 0.52), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.2, s * 0.44, s * 0.14, s * 0.24), s * 0.05, s * 0.05);
    p.drawRoundedRect(QRectF(s * 0.66, s * 0.44, s * 0.14, s * 0.24), s * 0.05, s * 0.05);
    p.drawEllipse(QPointF(s * 0.5, s * 0.78), s * 0.06, s * 0.06);
}

} // namespace art
