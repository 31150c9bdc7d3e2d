/*
 * Compares each file the run wrote with the committed file at the same relative path, and reports
 * the result. check walks out.written() and asks compare for a verdict on each file. It sorts the
 * verdicts into identical, same-pixel and differing groups, prints the counts and notes, and can
 * also list committed pictures that the run did not write. compare runs the cheap tests first: raw
 * bytes, then whether both decode, then file format, then size, and only then a pixel-by-pixel
 * ARGB comparison. describe and decode are helpers for compare.
 */
#include "Check.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace art {

namespace {

// Called only when the pixels match but the in-memory formats differ. For example, depth 32 with
// alpha gives "32-bit with alpha" and depth 8 without alpha gives "8-bit".
QString describe(const QImage& image)
{
    return QStringLiteral("%1-bit%2")
        .arg(image.depth())
        .arg(image.hasAlphaChannel() ? QStringLiteral(" with alpha") : QString());
}

// Reads from memory through QImageReader so the detected file format can be returned together with
// the image; the format is taken before read(). Bytes that no reader handles give a null image.
QImage decode(const QByteArray& bytes, QByteArray* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    *format = reader.format();
    return reader.read();
}

// A verdict plus a one-line note; the note is empty only for Identical.
struct Comparison
{
    enum
    {
        Identical,
        SamePixels,
        Differs
    } result;
    QString note;
};

// Bytes first; pictures whose bytes differ are decoded and compared pixel by pixel.
Comparison compare(const QString& committedPath, const QString& drawnPath)
{
    QFile committed(committedPath);
    QFile drawn(drawnPath);
    // A missing file on either side counts as Differs. The committed side is checked first, so a
    // file that is absent from both sides reads "not committed".
    if (!committed.open(QIODevice::ReadOnly))
        return {Comparison::Differs, QStringLiteral("not committed")};
    if (!drawn.open(QIODevice::ReadOnly))
        return {Comparison::Differs, QStringLiteral("not drawn")};
    const QByteArray committedBytes = committed.readAll();
    const QByteArray drawnBytes = drawn.readAll();
    // Byte-equal files stop here without being decoded.
    if (committedBytes == drawnBytes)
        return {Comparison::Identical, QString()};
    QByteArray committedFormat;
    QByteArray drawnFormat;
    const QImage a = decode(committedBytes, &committedFormat);
    const QImage b = decode(drawnBytes, &drawnFormat);
    // Files that are not pictures, such as a qrc or XML file, fail to decode and are reported as
    // differing text.
    if (a.isNull() || b.isNull())
        return {Comparison::Differs, QStringLiteral("text differs")};
    // Different detected formats, such as png against jpg, count as a difference even if the
    // pixels would match.
    if (committedFormat != drawnFormat) {
        return {Comparison::Differs,
                QStringLiteral("%1, drawn %2")
                    .arg(QString::fromLatin1(committedFormat), QString::fromLatin1(drawnFormat))};
    }
    // The size must match before the loop, because the loop indexes both images with pa's width
    // and height.
    if (a.size() != b.size()) {
        return {Comparison::Differs, QStringLiteral("%1x%2, drawn %3x%4")
                                         .arg(a.width())
                                         .arg(a.height())
                                         .arg(b.width())
                                         .arg(b.height())};
    }
    // Converting both images to ARGB32 lets the pixels be compared as QRgb words whatever their
    // stored depth, so a change in alpha alone also counts. For example, one changed row of a 50
    // by 50 tile reads "50 pixels differ".
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    int pixels = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x)
            pixels += la[x] != lb[x];
    }
    if (pixels)
        return {Comparison::Differs, QStringLiteral("%1 pixels differ").arg(pixels)};
    if (a.format() != b.format())
        return {Comparison::SamePixels, QStringLiteral("stored %1, drawn %2").arg(describe(a), describe(b))};
    // Same pixels and same format but different bytes, for example a different compression or
    // different metadata.
    return {Comparison::SamePixels, QStringLiteral("encoded differently")};
}

// Pictures in the tree that no part draws.
QStringList undrawnPictures(const QString& root, const QStringList& drawn)
{
    QStringList undrawn;
    for (const char* folder : {"config", "resources"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // mid drops root and its slash, so "root/resources/a.png" becomes "resources/a.png",
            // the same form as the entries of out.written().
            const QString relative = it.next().mid(root.size() + 1);
            if (!drawn.contains(relative))
                undrawn << relative;
        }
    }
    // Sorted so that the listing does not depend on directory order.
    undrawn.sort();
    return undrawn;
}

} // namespace

int check(const Output& out, const QString& root, const QString& drawnRoot, bool everything)
{
    int identical = 0;
    QStringList samePixels;
    QStringList differing;
    for (const QString& file : out.written()) {
        const Comparison c = compare(root + QLatin1Char('/') + file, drawnRoot + QLatin1Char('/') + file);
        if (c.result == Comparison::Identical)
            ++identical;
        else
            (c.result == Comparison::SamePixels ? samePixels : differing)
                << file + QStringLiteral(": ") + c.note;
    }
    std::printf("%d files drawn: %d identical, %d with the same pixels, %d different\n",
                int(out.written().size()), identical, int(samePixels.size()), int(differing.size()));
    for (const QString& line : qAsConst(samePixels))
        std::printf("  same pixels: %s\n", qPrintable(line));
    for (const QString& line : qAsConst(differing))
        std::printf("  differs: %s\n", qPrintable(line));
    if (everything) {
        for (const QString& file : undrawnPictures(root, out.written()))
            std::printf("  committed, not drawn: %s\n", qPrintable(file));
    }
    // Returns 1 when any file differs or out recorded a failure. Same-pixel and undrawn lines are
    // only informational.
    return differing.isEmpty() && out.isOk() ? 0 : 1;
}

} // namespace art
