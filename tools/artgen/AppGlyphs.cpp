/*
 * Draws white glyphs for app and settings icons onto a painter. Every coordinate is a fraction of
 * the side s, turned into pixels by at() and box(), so one function serves any icon size. Most
 * glyphs mix three steps: filling() or outlining() adds white, cutting() switches to
 * DestinationOut to punch holes through whatever is already painted, and painting() returns to
 * normal drawing. Every glyph here that cuts switches back before it returns. drawInFront() builds
 * on this to set a shape apart from what lies behind it. Pen and brush stay as last set, so each
 * step sets its own before drawing.
 */
#include "AppGlyphs.h"

#include "Glyphs.h"
#include "Paint.h"

#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

// Shapes in fractions of the side, as in Glyphs.cpp.
QPointF at(int s, double x, double y)
{
    return QPointF(s * x, s * y);
}

// For s = 48, box(s, 0.2, 0.3, 0.6, 0.42) is 28.8 by 20.16 at (9.6, 14.4), and at(s, 0.5, 0.74) is
// (24, 35.52).
QRectF box(int s, double x, double y, double w, double h)
{
    return QRectF(s * x, s * y, s * w, s * h);
}

void filling(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
}

// The default width is 0.06s, which is 2.88 pixels at 48; callers pass their own width for thicker
// or thinner lines.
void outlining(QPainter& p, int s, double width = 0.06)
{
    p.setPen(stroke(s * width));
    p.setBrush(Qt::NoBrush);
}

// What is drawn next removes the glyph below it, until painting().
void cutting(QPainter& p)
{
    // In DestinationOut only the alpha of what is drawn counts, never its colour. An opaque source
    // clears every pixel already there, including a tile or anything else beneath, not only this
    // glyph.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
}

void painting(QPainter& p)
{
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// One character in DejaVu Sans Bold, centred on c.
void drawCharacter(QPainter& p, int s, const QString& text, double height, const QPointF& c)
{
    QPainterPath path;
    // The size passed is int(s * height), never below 6. The text starts at the origin on its
    // baseline, so it is the ink's bounding box, not the baseline, that is moved onto c, centring
    // the character both ways.
    path.addText(0, 0, font(qMax(6, int(s * height)), true), text);
    const QRectF r = path.boundingRect();
    p.drawPath(path.translated(c - r.center()));
}

// Head and shoulders with the head's centre at (x, y), r the head's radius.
QPainterPath personPath(int s, double x, double y, double r)
{
    QPainterPath path;
    // The shoulders peak at y + 1.7375r, three quarters of the way from the bottom corners to the
    // control points. That leaves a gap of about 0.74r below the head, whose bottom is at y + r.
    // united() returns the head and shoulders as one path.
    path.addEllipse(at(s, x, y), s * r, s * r);
    QPainterPath body;
    const double w = r * 1.9;
    const double top = y + r * 1.25;
    const double bottom = y + r * 3.2;
    body.moveTo(at(s, x - w, bottom));
    body.cubicTo(at(s, x - w, top), at(s, x + w, top), at(s, x + w, bottom));
    body.closeSubpath();
    return path.united(body);
}

// A filled shape standing in front of what is drawn already, with a gap
// round it so that the two read as separate things.
void drawInFront(QPainter& p, int s, const QPainterPath& shape)
{
    // The first pass clears the shape plus half of the 0.08s pen, a band of 0.04s round it (1.92
    // pixels at 48). The second pass fills the shape white again. Only the band stays empty, so
    // whatever lay behind is cut back from the shape's edge.
    cutting(p);
    p.setPen(stroke(s * 0.08));
    p.setBrush(Qt::black);
    p.drawPath(shape);
    painting(p);
    filling(p);
    p.drawPath(shape);
}

void drawArrowHead(QPainter& p, const QPointF& tip, double angleDegrees, double length)
{
    // The angle is in degrees, counterclockwise with y pointing up. back points from the tip
    // against that direction, and side is perpendicular to it at 0.7 of the length. At 90 degrees,
    // back is (0, length), straight down the screen, and side is (0.7 length, 0), giving a head
    // that points up; at -90 it points down.
    const double a = angleDegrees * M_PI / 180;
    const QPointF back(-std::cos(a) * length, std::sin(a) * length);
    const QPointF side(std::sin(a) * length * 0.7, std::cos(a) * length * 0.7);
    p.drawPolygon(poly({tip, tip + back + side, tip + back - side}));
}

// A screen outline from 0.18 to 0.82 across and from 0.22 to 0.66 down, with a neck and a foot
// below it; the screen glyphs further on draw inside this frame.
void drawMonitor(QPainter& p, int s)
{
    outlining(p, s);
    p.drawRoundedRect(box(s, 0.18, 0.22, 0.64, 0.44), s * 0.04, s * 0.04);
    p.drawLine(at(s, 0.5, 0.66), at(s, 0.5, 0.77));
    p.drawLine(at(s, 0.36, 0.77), at(s, 0.64, 0.77));
}

} // namespace

void drawHandset(QPainter& p, int s)
{
    // Laid out level, with both ends hanging down, then turned so that the
    // ends face up and right as on a desk phone's keys.
    p.save();
    p.translate(at(s, 0.5, 0.5));
    p.rotate(-135);
    // Flat caps, so the handle stops square where the two end pieces begin.
    p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath handle;
    handle.moveTo(at(s, -0.2, 0.02));
    handle.quadTo(at(s, 0, -0.17), at(s, 0.2, 0.02));
    p.drawPath(handle);
    filling(p);
    p.drawRoundedRect(box(s, -0.32, -0.02, 0.17, 0.14), s * 0.04, s * 0.04);
    p.drawRoundedRect(box(s, 0.15, -0.02, 0.17, 0.14), s * 0.04, s * 0.04);
    p.restore();
}

void drawEnvelope(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.2, 0.3, 0.6, 0.42), s * 0.04, s * 0.04);
    cutting(p);
    p.setPen(stroke(s * 0.05));
    p.setBrush(Qt::NoBrush);
    // The flap is cut as a 0.05s V across the filled body, leaving a clear line inside the white.
    p.drawPolyline(poly({at(s, 0.24, 0.34), at(s, 0.5, 0.54), at(s, 0.76, 0.34)}));
    painting(p);
}

void drawAtSign(QPainter& p, int s)
{
    filling(p);
    drawCharacter(p, s, QStringLiteral("@"), 0.62, at(s, 0.5, 0.52));
}

void drawGear(QPainter& p, int s)
{
    filling(p);
    const QPointF c = at(s, 0.5, 0.5);
    // Eight teeth, each a small box above the centre in a frame turned a further 45 degrees. Their
    // inner ends at 0.18s lie inside the 0.23s body, so teeth and body merge. The hub is cut last,
    // after all the white.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawRoundedRect(box(s, -0.065, -0.32, 0.13, 0.14), s * 0.02, s * 0.02);
        p.restore();
    }
    p.drawEllipse(c, s * 0.23, s * 0.23);
    cutting(p);
    p.drawEllipse(c, s * 0.09, s * 0.09);
    painting(p);
}

void drawAlarmClock(QPainter& p, int s)
{
    const QPointF c = at(s, 0.5, 0.54);
    filling(p);
    // Two half-discs as bells: the left one spans 45 to 225 degrees, the right one -45 to 135,
    // each tilted outward.
    p.drawPie(box(s, 0.2, 0.18, 0.2, 0.2), 45 * 16, 180 * 16);
    p.drawPie(box(s, 0.6, 0.18, 0.2, 0.2), -45 * 16, 180 * 16);
    p.drawEllipse(c, s * 0.26, s * 0.26);
    // Cutting a 0.19s disc out of the 0.26s face leaves a ring 0.07s wide. The hands and feet come
    // after painting(), so they are added rather than cut.
    cutting(p);
    p.drawEllipse(c, s * 0.19, s * 0.19);
    painting(p);
    outlining(p, s, 0.055);
    p.drawLine(c, at(s, 0.5, 0.42));
    p.drawLine(c, at(s, 0.59, 0.6));
    p.drawLine(at(s, 0.34, 0.76), at(s, 0.28, 0.82));
    p.drawLine(at(s, 0.66, 0.76), at(s, 0.72, 0.82));
}

void drawCallHistory(QPainter& p, int s)
{
    const QPointF c = at(s, 0.5, 0.5);
    outlining(p, s);
    // An arc open at the upper left, its arrow turning back against the clock.
    p.drawArc(box(s, 0.22, 0.22, 0.56, 0.56), 140 * 16, -300 * 16);
    p.drawLine(c, at(s, 0.5, 0.36));
    p.drawLine(c, at(s, 0.6, 0.56));
    filling(p);
    // The arrow leaves the arc's open end along it, against the clock.
    const double a = 140 * M_PI / 180;
    // t is the tangent at the open end, pointing against the clock. At s = 48 the arc's end lies
    // near (13.70, 15.36). The tip is 3.36 pixels further along t, near (11.54, 17.93), and the
    // 6.72-pixel head points at 230 degrees, the same direction as t.
    const double t = a + M_PI / 2;
    const QPointF end = c + QPointF(std::cos(a), -std::sin(a)) * (s * 0.28);
    drawArrowHead(p, end + QPointF(std::cos(t), -std::sin(t)) * (s * 0.07), 230, s * 0.14);
}

void drawVoiceMail(QPainter& p, int s)
{
    outlining(p, s, 0.07);
    p.drawEllipse(at(s, 0.32, 0.5), s * 0.12, s * 0.12);
    p.drawEllipse(at(s, 0.68, 0.5), s * 0.12, s * 0.12);
    p.drawLine(at(s, 0.32, 0.62), at(s, 0.68, 0.62));
}

void drawLandscape(QPainter& p, int s)
{
    const QRectF frame = box(s, 0.2, 0.26, 0.6, 0.48);
    outlining(p, s);
    p.drawRoundedRect(frame, s * 0.04, s * 0.04);
    filling(p);
    p.save();
    // The mountains reach the frame's corners, so clipping keeps their edges inside the rounded
    // frame; restore() drops the clip before the sun is drawn.
    p.setClipRect(frame);
    p.drawPolygon(poly({at(s, 0.2, 0.74), at(s, 0.4, 0.47), at(s, 0.53, 0.62), at(s, 0.62, 0.53),
                        at(s, 0.8, 0.74)}));
    p.restore();
    p.drawEllipse(at(s, 0.65, 0.38), s * 0.05, s * 0.05);
}

void drawCamera(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.38, 0.26, 0.24, 0.12), s * 0.03, s * 0.03);
    p.drawRoundedRect(box(s, 0.18, 0.33, 0.64, 0.41), s * 0.06, s * 0.06);
    const QPointF lens = at(s, 0.5, 0.535);
    // A 0.14s disc is cut and a 0.085s white disc put back, leaving a clear ring 0.055s wide round
    // the lens.
    cutting(p);
    p.drawEllipse(lens, s * 0.14, s * 0.14);
    painting(p);
    p.drawEllipse(lens, s * 0.085, s * 0.085);
}

void drawMusicNote(QPainter& p, int s)
{
    filling(p);
    p.drawEllipse(at(s, 0.35, 0.69), s * 0.085, s * 0.065);
    p.drawEllipse(at(s, 0.63, 0.63), s * 0.085, s * 0.065);
    p.drawPolygon(poly({at(s, 0.38, 0.27), at(s, 0.72, 0.2), at(s, 0.72, 0.31), at(s, 0.38, 0.38)}));
    outlining(p, s, 0.055);
    p.drawLine(at(s, 0.41, 0.68), at(s, 0.41, 0.3));
    p.drawLine(at(s, 0.69, 0.62), at(s, 0.69, 0.24));
}

void drawGlobe(QPainter& p, int s)
{
    const QPointF c = at(s, 0.5, 0.5);
    const double r = s * 0.28;
    outlining(p, s, 0.05);
    p.drawEllipse(c, r, r);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.save();
    QPainterPath inside;
    inside.addEllipse(c, r, r);
    // The latitude lines run from 0.2 to 0.8, but at 0.36 the circle reaches only about 0.243 to
    // each side of centre, so clipping to the disc trims their ends.
    p.setClipPath(inside);
    p.drawLine(at(s, 0.2, 0.36), at(s, 0.8, 0.36));
    p.drawLine(at(s, 0.2, 0.64), at(s, 0.8, 0.64));
    p.restore();
}

void drawFolder(QPainter& p, int s)
{
    filling(p);
    QPainterPath folder;
    folder.moveTo(at(s, 0.18, 0.27));
    folder.lineTo(at(s, 0.4, 0.27));
    folder.lineTo(at(s, 0.47, 0.34));
    folder.lineTo(at(s, 0.82, 0.34));
    folder.lineTo(at(s, 0.82, 0.74));
    folder.lineTo(at(s, 0.18, 0.74));
    folder.closeSubpath();
    p.drawPath(folder);
    cutting(p);
    p.setPen(stroke(s * 0.04));
    p.drawLine(at(s, 0.18, 0.42), at(s, 0.82, 0.42));
    painting(p);
}

void drawCalendarPage(QPainter& p, int s)
{
    outlining(p, s);
    p.drawRoundedRect(box(s, 0.22, 0.28, 0.56, 0.48), s * 0.04, s * 0.04);
    p.drawLine(at(s, 0.36, 0.21), at(s, 0.36, 0.32));
    p.drawLine(at(s, 0.64, 0.21), at(s, 0.64, 0.32));
    filling(p);
    p.drawRect(box(s, 0.22, 0.31, 0.56, 0.1));
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(box(s, 0.3 + col * 0.15, 0.48 + row * 0.13, 0.09, 0.08));
    }
}

void drawCalculator(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.27, 0.18, 0.46, 0.64), s * 0.05, s * 0.05);
    cutting(p);
    // The brush is still white and the pen is off from filling(), so the display and the nine keys
    // are cut as clean holes.
    p.drawRect(box(s, 0.33, 0.25, 0.34, 0.12));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRect(box(s, 0.33 + col * 0.125, 0.44 + row * 0.115, 0.085, 0.075));
    }
    painting(p);
}

void drawDownload(QPainter& p, int s)
{
    outlining(p, s, 0.075);
    p.drawLine(at(s, 0.5, 0.2), at(s, 0.5, 0.56));
    p.drawPolyline(poly({at(s, 0.35, 0.43), at(s, 0.5, 0.58), at(s, 0.65, 0.43)}));
    outlining(p, s, 0.06);
    p.drawPolyline(poly({at(s, 0.23, 0.6), at(s, 0.23, 0.77), at(s, 0.77, 0.77), at(s, 0.77, 0.6)}));
}

void drawBlockedPerson(QPainter& p, int s)
{
    filling(p);
    p.drawPath(personPath(s, 0.5, 0.36, 0.12));
    const QLineF slash(at(s, 0.3, 0.3), at(s, 0.7, 0.7));
    cutting(p);
    // A 0.15s cut first, then a 0.06s white slash on the same line, leaving a clear margin of
    // 0.045s on each side between slash and person.
    p.setPen(stroke(s * 0.15));
    p.drawLine(slash);
    painting(p);
    outlining(p, s);
    p.drawLine(slash);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.3, s * 0.3);
}

void drawShoppingBag(QPainter& p, int s)
{
    outlining(p, s, 0.05);
    p.drawArc(box(s, 0.38, 0.24, 0.24, 0.28), 0, 180 * 16);
    filling(p);
    p.drawRoundedRect(box(s, 0.25, 0.37, 0.5, 0.4), s * 0.05, s * 0.05);
    cutting(p);
    // Two holes cut near the ends of the handle.
    p.drawEllipse(at(s, 0.4, 0.46), s * 0.03, s * 0.03);
    p.drawEllipse(at(s, 0.6, 0.46), s * 0.03, s * 0.03);
    painting(p);
}

void drawPlug(QPainter& p, int s)
{
    outlining(p, s, 0.055);
    p.drawLine(at(s, 0.42, 0.2), at(s, 0.42, 0.36));
    p.drawLine(at(s, 0.58, 0.2), at(s, 0.58, 0.36));
    p.drawLine(at(s, 0.5, 0.6), at(s, 0.5, 0.8));
    filling(p);
    QPainterPath body;
    body.moveTo(at(s, 0.32, 0.34));
    body.lineTo(at(s, 0.68, 0.34));
    body.lineTo(at(s, 0.68, 0.46));
    body.quadTo(at(s, 0.68, 0.62), at(s, 0.5, 0.62));
    body.quadTo(at(s, 0.32, 0.62), at(s, 0.32, 0.46));
    body.closeSubpath();
    p.drawPath(body);
}

void drawChat(QPainter& p, int s)
{
    outlining(p, s, 0.05);
    QPainterPath back;
    back.addRoundedRect(box(s, 0.42, 0.22, 0.38, 0.26), s * 0.07, s * 0.07);
    // The back bubble's tail is two open lines below its box, stroked only.
    back.moveTo(at(s, 0.7, 0.48));
    back.lineTo(at(s, 0.74, 0.58));
    back.lineTo(at(s, 0.62, 0.48));
    p.drawPath(back);
    QPainterPath front;
    front.addRoundedRect(box(s, 0.2, 0.34, 0.42, 0.28), s * 0.08, s * 0.08);
    front.addPolygon(poly({at(s, 0.28, 0.6), at(s, 0.25, 0.74), at(s, 0.4, 0.6)}));
    // Winding fill keeps the overlap of the box and the tail filled; under QPainterPath's default
    // odd-even rule the overlap would be empty.
    front.setFillRule(Qt::WindingFill);
    drawInFront(p, s, front);
}

void drawPulse(QPainter& p, int s)
{
    outlining(p, s);
    p.drawRoundedRect(box(s, 0.2, 0.22, 0.6, 0.56), s * 0.08, s * 0.08);
    p.drawPolyline(poly({at(s, 0.2, 0.52), at(s, 0.36, 0.52), at(s, 0.43, 0.36), at(s, 0.51, 0.66),
                         at(s, 0.58, 0.44), at(s, 0.63, 0.52), at(s, 0.8, 0.52)}));
}

void drawMapPin(QPainter& p, int s)
{
    filling(p);
    QPainterPath pin;
    pin.moveTo(at(s, 0.5, 0.8));
    pin.cubicTo(at(s, 0.4, 0.64), at(s, 0.31, 0.55), at(s, 0.31, 0.41));
    // A half circle clockwise over the top, from the left side to the right. Its centre is 0.41
    // down, where the hole is cut.
    pin.arcTo(box(s, 0.31, 0.22, 0.38, 0.38), 180, -180);
    pin.cubicTo(at(s, 0.69, 0.55), at(s, 0.6, 0.64), at(s, 0.5, 0.8));
    p.drawPath(pin);
    cutting(p);
    p.drawEllipse(at(s, 0.5, 0.41), s * 0.075, s * 0.075);
    painting(p);
}

void drawArchiveBox(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.2, 0.24, 0.6, 0.14), s * 0.03, s * 0.03);
    p.drawRoundedRect(box(s, 0.24, 0.41, 0.52, 0.36), s * 0.03, s * 0.03);
    cutting(p);
    p.setPen(stroke(s * 0.05));
    p.drawLine(at(s, 0.42, 0.51), at(s, 0.58, 0.51));
    painting(p);
}

void drawGroup(QPainter& p, int s)
{
    filling(p);
    p.drawPath(personPath(s, 0.3, 0.36, 0.085));
    p.drawPath(personPath(s, 0.7, 0.36, 0.085));
    const QPainterPath front = personPath(s, 0.5, 0.42, 0.11);
    // The two figures behind are cut back round the front one, which keeps them apart.
    drawInFront(p, s, front);
}

void drawServer(QPainter& p, int s)
{
    filling(p);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(box(s, 0.24, 0.2 + i * 0.21, 0.52, 0.16), s * 0.03, s * 0.03);
    cutting(p);
    for (int i = 0; i < 3; ++i) {
        // Each light and slot sits on the middle of its slab. Slabs start at 0.2 + 0.21i and are
        // 0.16 tall, so the middle is at 0.28 + 0.21i.
        const double y = 0.28 + i * 0.21;
        p.drawEllipse(at(s, 0.66, y), s * 0.03, s * 0.03);
        p.drawRect(box(s, 0.31, y - 0.015, 0.2, 0.03));
    }
    painting(p);
}

void drawKeypad(QPainter& p, int s)
{
    filling(p);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(box(s, 0.23 + col * 0.19, 0.23 + row * 0.19, 0.15, 0.15), s * 0.03, s * 0.03);
    }
}

void drawGamepad(QPainter& p, int s)
{
    filling(p);
    // A corner radius of 0.16s on a body 0.36s high makes its ends nearly semicircles.
    p.drawRoundedRect(box(s, 0.16, 0.33, 0.68, 0.36), s * 0.16, s * 0.16);
    cutting(p);
    // The cross of the direction keys on the left, two buttons on the right.
    p.drawRect(box(s, 0.25, 0.475, 0.17, 0.05));
    p.drawRect(box(s, 0.31, 0.415, 0.05, 0.17));
    p.drawEllipse(at(s, 0.62, 0.55), s * 0.04, s * 0.04);
    p.drawEllipse(at(s, 0.71, 0.45), s * 0.04, s * 0.04);
    painting(p);
}

void drawInfo(QPainter& p, int s)
{
    outlining(p, s);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.29, s * 0.29);
    outlining(p, s, 0.075);
    p.drawLine(at(s, 0.5, 0.46), at(s, 0.5, 0.65));
    filling(p);
    p.drawEllipse(at(s, 0.5, 0.35), s * 0.045, s * 0.045);
}

void drawQuestion(QPainter& p, int s)
{
    outlining(p, s);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.29, s * 0.29);
    filling(p);
    drawCharacter(p, s, QStringLiteral("?"), 0.4, at(s, 0.5, 0.5));
}

void drawParcelBox(QPainter& p, int s)
{
    // A box seen from a corner: a hexagon and the three edges meeting inside.
    const QPolygonF hexagon = poly({at(s, 0.5, 0.2), at(s, 0.76, 0.34), at(s, 0.76, 0.64), at(s, 0.5, 0.8),
                                    at(s, 0.24, 0.64), at(s, 0.24, 0.34)});
    const QPointF centre = at(s, 0.5, 0.48);
    outlining(p, s);
    p.drawPolygon(hexagon);
    // Edges from the upper left and upper right corners, and one down to the bottom corner, all
    // meet at the centre and mark three faces.
    p.drawLine(hexagon[5], centre);
    p.drawLine(hexagon[1], centre);
    p.drawLine(centre, hexagon[3]);
}

void drawOrderedList(QPainter& p, int s)
{
    outlining(p, s, 0.07);
    for (int i = 0; i < 3; ++i)
        p.drawLine(at(s, 0.46, 0.3 + i * 0.2), at(s, 0.78, 0.3 + i * 0.2));
    outlining(p, s, 0.05);
    p.drawLine(at(s, 0.29, 0.3), at(s, 0.29, 0.7));
    filling(p);
    // Heads 0.11s long at the shaft's ends, so their bases at 0.31 and 0.69 cover the shaft's
    // ends.
    drawArrowHead(p, at(s, 0.29, 0.2), 90, s * 0.11);
    drawArrowHead(p, at(s, 0.29, 0.8), -90, s * 0.11);
}

void drawSpeechLetter(QPainter& p, int s)
{
    filling(p);
    QPainterPath bubble;
    bubble.addRoundedRect(box(s, 0.2, 0.22, 0.6, 0.44), s * 0.1, s * 0.1);
    bubble.addPolygon(poly({at(s, 0.32, 0.62), at(s, 0.3, 0.8), at(s, 0.48, 0.64)}));
    bubble.setFillRule(Qt::WindingFill);
    p.drawPath(bubble);
    cutting(p);
    // The letter is cut through the bubble rather than drawn on it, so whatever lies below shows
    // through.
    drawCharacter(p, s, QStringLiteral("A"), 0.34, at(s, 0.5, 0.44));
    painting(p);
}

void drawTaskBar(QPainter& p, int s)
{
    outlining(p, s);
    p.drawRoundedRect(box(s, 0.2, 0.22, 0.6, 0.56), s * 0.05, s * 0.05);
    filling(p);
    // A solid strip from 0.6 to 0.78, the frame's bottom edge (0.22 + 0.56), carrying three cut
    // dots.
    p.drawRect(box(s, 0.2, 0.6, 0.6, 0.18));
    cutting(p);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(at(s, 0.36 + i * 0.14, 0.69), s * 0.035, s * 0.035);
    painting(p);
}

void drawSleepingScreen(QPainter& p, int s)
{
    drawMonitor(p, s);
    filling(p);
    QPainterPath moon;
    moon.addEllipse(at(s, 0.48, 0.44), s * 0.12, s * 0.12);
    QPainterPath bite;
    bite.addEllipse(at(s, 0.55, 0.39), s * 0.1, s * 0.1);
    // subtracted() builds the crescent as geometry, so unlike cutting() it clears nothing beneath
    // it.
    p.drawPath(moon.subtracted(bite));
}

void drawWallpaperScreen(QPainter& p, int s)
{
    drawMonitor(p, s);
    filling(p);
    p.drawPolygon(poly({at(s, 0.22, 0.63), at(s, 0.4, 0.4), at(s, 0.52, 0.54), at(s, 0.6, 0.46),
                        at(s, 0.78, 0.63)}));
    p.drawEllipse(at(s, 0.66, 0.34), s * 0.045, s * 0.045);
}

void drawHomeLayout(QPainter& p, int s)
{
    outlining(p, s, 0.055);
    p.drawRoundedRect(box(s, 0.28, 0.17, 0.44, 0.66), s * 0.05, s * 0.05);
    filling(p);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col)
            p.drawRoundedRect(box(s, 0.36 + col * 0.16, 0.26 + row * 0.14, 0.12, 0.1), s * 0.02, s * 0.02);
    }
    // A solid band along the phone's bottom, from 0.7 to its lower edge at 0.83.
    p.drawRect(box(s, 0.28, 0.7, 0.44, 0.13));
}

} // namespace art

namespace art {

void drawVideoCamera(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.18, 0.32, 0.44, 0.36), s * 0.06, s * 0.06);
    p.drawPolygon(poly({at(s, 0.64, 0.5), at(s, 0.82, 0.34), at(s, 0.82, 0.66)}));
}

void drawPlayButton(QPainter& p, int s)
{
    outlining(p, s);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.3, s * 0.3);
    filling(p);
    p.drawPolygon(poly({at(s, 0.42, 0.36), at(s, 0.66, 0.5), at(s, 0.42, 0.64)}));
}

void drawNetwork(QPainter& p, int s)
{
    // Three linked nodes.
    outlining(p, s, 0.05);
    const QPointF top = at(s, 0.5, 0.28), left = at(s, 0.28, 0.7), right = at(s, 0.72, 0.7);
    // The edges come first, so the nodes drawn afterwards cover their ends.
    p.drawLine(top, left);
    p.drawLine(top, right);
    p.drawLine(left, right);
    filling(p);
    for (const QPointF& c : {top, left, right})
        p.drawEllipse(c, s * 0.1, s * 0.1);
}

void drawBrightScreen(QPainter& p, int s)
{
    drawMonitor(p, s);
    filling(p);
    p.drawEllipse(at(s, 0.5, 0.44), s * 0.07, s * 0.07);
    p.setPen(QPen(Qt::white, s * 0.035, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Rays from 0.11s to 0.16s out, their vertical part scaled by 0.9, so the top and bottom
        // rays end at 0.296 and 0.584, within the screen.
        p.drawLine(at(s, 0.5 + 0.11 * std::cos(a), 0.44 + 0.11 * std::sin(a) * 0.9),
                   at(s, 0.5 + 0.16 * std::cos(a), 0.44 + 0.16 * std::sin(a) * 0.9));
    }
}

void drawWrench(QPainter& p, int s)
{
    p.save();
    p.translate(at(s, 0.5, 0.5));
    p.rotate(45);
    filling(p);
    QPainterPath head;
    // A head circle with a box cut out of its top as the jaw, then joined to the handle. It is
    // drawn upright in a frame turned 45 degrees about the centre.
    head.addEllipse(QPointF(0, -s * 0.2), s * 0.15, s * 0.15);
    QPainterPath jaw;
    jaw.addRect(QRectF(-s * 0.06, -s * 0.4, s * 0.12, s * 0.2));
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-s * 0.065, -s * 0.1, s * 0.13, s * 0.43), s * 0.06, s * 0.06);
    p.drawPath(head.subtracted(jaw).united(handle));
    p.restore();
}

void drawChip(QPainter& p, int s)
{
    filling(p);
    p.drawRoundedRect(box(s, 0.3, 0.3, 0.4, 0.4), s * 0.04, s * 0.04);
    // Flat-capped pins 0.045s wide, three per side at 0.38, 0.5 and 0.62. Each runs from 0.18 (or
    // 0.82) to the body's edge.
    p.setPen(QPen(Qt::white, s * 0.045, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        const double t = 0.38 + i * 0.12;
        p.drawLine(at(s, t, 0.18), at(s, t, 0.3));
        p.drawLine(at(s, t, 0.7), at(s, t, 0.82));
        p.drawLine(at(s, 0.18, t), at(s, 0.3, t));
        p.drawLine(at(s, 0.7, t), at(s, 0.82, t));
    }
    cutting(p);
    // The pen goes off, so the mark is the disc alone; only the brush's alpha matters while
    // cutting.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at(s, 0.4, 0.4), s * 0.04, s * 0.04);
    painting(p);
}

void drawUsb(QPainter& p, int s)
{
    // The trident: a stem with an arrow, a round and a square branch.
    outlining(p, s, 0.05);
    p.drawLine(at(s, 0.5, 0.26), at(s, 0.5, 0.74));
    p.drawPolyline(poly({at(s, 0.5, 0.62), at(s, 0.32, 0.5), at(s, 0.32, 0.4)}));
    p.drawPolyline(poly({at(s, 0.5, 0.56), at(s, 0.68, 0.46), at(s, 0.68, 0.36)}));
    filling(p);
    drawArrowHead(p, at(s, 0.5, 0.16), 90, s * 0.12);
    p.drawEllipse(at(s, 0.32, 0.37), s * 0.06, s * 0.06);
    p.drawRect(box(s, 0.63, 0.28, 0.1, 0.1));
    p.drawEllipse(at(s, 0.5, 0.78), s * 0.08, s * 0.08);
}

void drawEllipsis(QPainter& p, int s)
{
    filling(p);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(at(s, 0.28 + i * 0.22, 0.5), s * 0.075, s * 0.075);
}

void drawMagnifier(QPainter& p, int s)
{
    outlining(p, s, 0.08);
    p.drawEllipse(at(s, 0.44, 0.44), s * 0.18, s * 0.18);
    p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(s, 0.58, 0.58), at(s, 0.76, 0.76));
}

void drawAccountGear(QPainter& p, int s)
{
    p.save();
    // The translation by (0.12s, -0.1s) and the 0.75 scale move the gear's centre from (0.5s,
    // 0.5s) to (0.495s, 0.275s) and shrink its 0.32s reach to 0.24s. The gear then sits above the
    // person, who is set in front of it with a gap.
    p.translate(at(s, 0.12, -0.1));
    p.scale(0.75, 0.75);
    drawGear(p, s);
    p.restore();
    drawInFront(p, s, personPath(s, 0.36, 0.44, 0.1));
}

void drawPalette(QPainter& p, int s)
{
    // A painter's palette: a disc with a thumb hole and paint wells.
    filling(p);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.31, s * 0.27);
    cutting(p);
    // The pen goes off, so each cut is a disc alone: one thumb hole and four wells.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at(s, 0.6, 0.62), s * 0.07, s * 0.07);
    for (const QPointF& c : {at(s, 0.36, 0.4), at(s, 0.5, 0.33), at(s, 0.64, 0.4), at(s, 0.36, 0.58)})
        p.drawEllipse(c, s * 0.045, s * 0.045);
    painting(p);
}

} // namespace art

namespace art {

void drawWeather(QPainter& p, int s)
{
    drawSun(p, s);
    QPainterPath cloud;
    cloud.addEllipse(at(s, 0.42, 0.62), s * 0.14, s * 0.12);
    cloud.addEllipse(at(s, 0.58, 0.56), s * 0.16, s * 0.15);
    cloud.addEllipse(at(s, 0.72, 0.65), s * 0.11, s * 0.1);
    cloud.addRoundedRect(box(s, 0.3, 0.62, 0.5, 0.13), s * 0.06, s * 0.06);
    cloud.setFillRule(Qt::WindingFill);
    // simplified() merges the overlapping discs and box into one outline, so the band from
    // drawInFront() runs only round the cloud's outside.
    drawInFront(p, s, cloud.simplified());
}

void drawFeed(QPainter& p, int s)
{
    filling(p);
    p.drawEllipse(at(s, 0.3, 0.7), s * 0.07, s * 0.07);
    p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Two quarter arcs round the dot, of radius 0.22s and 0.4s, from three o'clock to twelve; flat
    // caps end them square.
    for (double r : {0.22, 0.4})
        p.drawArc(QRectF(at(s, 0.3 - r, 0.7 - r), QSizeF(s * 2 * r, s * 2 * r)), 0, 90 * 16);
}

void drawCoin(QPainter& p, int s)
{
    filling(p);
    p.drawEllipse(at(s, 0.5, 0.5), s * 0.3, s * 0.3);
    cutting(p);
    drawCharacter(p, s, QStringLiteral("$"), 0.38, at(s, 0.5, 0.5));
    painting(p);
}

void drawRadio(QPainter& p, int s)
{
    outlining(p, s, 0.05);
    // The antenna is drawn first, so the body drawn next covers its lower end.
    p.drawLine(at(s, 0.3, 0.36), at(s, 0.68, 0.18));
    filling(p);
    p.drawRoundedRect(box(s, 0.18, 0.36, 0.64, 0.42), s * 0.06, s * 0.06);
    cutting(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at(s, 0.36, 0.57), s * 0.1, s * 0.1);
    p.drawRect(box(s, 0.56, 0.46, 0.18, 0.05));
    p.drawRect(box(s, 0.56, 0.56, 0.18, 0.05));
    p.drawRect(box(s, 0.56, 0.66, 0.18, 0.05));
    painting(p);
}

void drawDigitalClock(QPainter& p, int s)
{
    outlining(p, s, 0.05);
    p.drawRoundedRect(box(s, 0.14, 0.3, 0.72, 0.4), s * 0.06, s * 0.06);
    filling(p);
    // The whole string is one path of size 0.2s, centred as a block.
    drawCharacter(p, s, QStringLiteral("12:00"), 0.2, at(s, 0.5, 0.5));
}

void drawChart(QPainter& p, int s)
{
    outlining(p, s, 0.05);
    p.drawPolyline(poly({at(s, 0.2, 0.2), at(s, 0.2, 0.8), at(s, 0.82, 0.8)}));
    p.setPen(QPen(Qt::white, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(poly({at(s, 0.28, 0.66), at(s, 0.44, 0.48), at(s, 0.56, 0.58), at(s, 0.76, 0.3)}));
}

void drawStar(QPainter& p, int s)
{
    filling(p);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternating between radius 0.32 and 0.14, starting straight up because y
        // grows downward, round a centre at 0.53.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 0.14 : 0.32;
        star << at(s, 0.5 + r * std::cos(a), 0.53 + r * std::sin(a));
    }
    p.drawPolygon(star);
}

void drawWindows(QPainter& p, int s)
{
    // The back window: a frame under a solid title bar.
    filling(p);
    p.drawRoundedRect(box(s, 0.36, 0.2, 0.44, 0.36), s * 0.05, s * 0.05);
    // Cutting the back window's inside leaves a border with a thicker bar along the top.
    cutting(p);
    p.drawRect(box(s, 0.4, 0.3, 0.36, 0.22));
    painting(p);
    // The front one, with a gap round it.
    QPainterPath front;
    front.addRoundedRect(box(s, 0.2, 0.42, 0.44, 0.36), s * 0.05, s * 0.05);
    drawInFront(p, s, front);
    // The front window's inside is cut after it is filled, so it shows as a frame with a title bar
    // too.
    cutting(p);
    p.drawRect(box(s, 0.24, 0.52, 0.36, 0.22));
    painting(p);
}

} // namespace art
