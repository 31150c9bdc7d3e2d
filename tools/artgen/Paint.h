// The small pieces every picture is made of. Hues and motifs follow a hash of
// the picture's name, so drawing the same name again gives the same file.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <initializer_list>

namespace art {

// A transparent picture.
QImage canvas(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Runs draw(QPainter&) with antialiasing on the image and returns the image.
template <typename Draw> QImage paint(QImage image, Draw draw)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

// A pen with round caps and joins.
QPen stroke(double width, const QColor& colour = Qt::white);
QPolygonF poly(std::initializer_list<QPointF> points);

// size * (x, y, w, h): shapes given in fractions of a square picture's side.
QPointF scaled(const QPointF& fraction, int size);
QRectF scaled(const QRectF& fraction, int size);

QFont font(int pixelSize, bool bold, QFont::HintingPreference hinting = QFont::PreferNoHinting);
// Centred, word-wrapped text in DejaVu Sans at the font's default hinting.
void drawCentredText(QPainter& p, const QRect& r, const QString& text, int pixelSize, const QColor& colour);

// The first four bytes of the name's MD5, least significant first.
quint32 md5Word(const QString& name);
// The first two bytes of the name's SHA-1, most significant first.
int sha1Seed(const QString& name);

// Resource aliases keep their spaces; file names on disk do not.
QString diskName(QString name);

} // namespace art
