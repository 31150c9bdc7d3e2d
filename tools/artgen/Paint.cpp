/*
 * Provides the shared drawing helpers: transparent canvases, round-capped pens, conversion from
 * fractions of a side to pixels, the one font family every label uses, and name hashes that give
 * each picture a stable colour. The hashes depend only on the name's UTF-8 bytes, so each picture
 * comes out the same on every run.
 */
#include "Paint.h"

#include <QCryptographicHash>
#include <QVector>

namespace art {

QImage canvas(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    // A new QImage's pixels are uninitialised, so this fill is what makes untouched areas
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

QPen stroke(double width, const QColor& colour)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPointF scaled(const QPointF& fraction, int size)
{
    return QPointF(size * fraction.x(), size * fraction.y());
}

QRectF scaled(const QRectF& fraction, int size)
{
    return QRectF(size * fraction.x(), size * fraction.y(), size * fraction.width(),
                  size * fraction.height());
}

QFont font(int pixelSize, bool bold, QFont::HintingPreference hinting)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // The hinting is set only for a non-default choice; otherwise the font keeps its own default.
    if (hinting != QFont::PreferDefaultHinting)
        f.setHintingPreference(hinting);
    return f;
}

void drawCentredText(QPainter& p, const QRect& r, const QString& text, int pixelSize, const QColor& colour)
{
    p.setFont(font(pixelSize, true, QFont::PreferDefaultHinting));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
}

quint32 md5Word(const QString& name)
{
    const QByteArray h = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    // Each byte goes through uchar first, so a byte of 0x80 or more is not sign-extended into the
    // higher bits.
    return quint32(uchar(h[0])) | quint32(uchar(h[1])) << 8 | quint32(uchar(h[2])) << 16 |
           quint32(uchar(h[3])) << 24;
}

int sha1Seed(const QString& name)
{
    const QByteArray d = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    // The result ranges from 0 to 65535, and callers take it modulo 360 for a hue.
    return (uchar(d[0]) << 8) | uchar(d[1]);
}

QString diskName(QString name)
{
    // name is taken by value, so the caller's string keeps its spaces.
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace art
