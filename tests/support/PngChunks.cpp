/*
 * Builds PNG bytes by hand. pngChunk frames any payload with its length and CRC.
 * compressedTextChunk uses it to wrap a zlib stream of repeated 'x'. textHeavyPng joins Qt's own
 * head, pixel and end parts, taken by pngParts, around many such text chunks.
 */
#include "PngChunks.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
} // namespace

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    // The length field counts the data alone, big-endian, while the CRC covers the type and data
    // together.
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

QByteArray zlibStream(const QByteArray& bytes)
{
    // qCompress puts a 4-byte big-endian length ahead of the zlib stream, so dropping it leaves
    // the stream as PNG expects it.
    return qCompress(bytes, 9).mid(4); // past Qt's own length prefix
}

QByteArray compressedTextChunk(int inflated)
{
    // The nine bytes are the keyword "Comment", its NUL terminator, and compression method 0.
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + zlibStream(QByteArray(inflated, 'x')));
}

PngParts pngParts(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    const QByteArray png = buffer.data();
    // 33 bytes: the 8-byte signature plus IHDR, which is 12 bytes of framing and 13 of data.
    const int head = 8 + 25; // the signature and IHDR
    // Only the pixels between them: the chunks Qt adds (pHYs) would count
    // against a test's own.
    QByteArray pixels;
    // Walks chunk by chunk and stops before the final 12 bytes, which hold IEND. Each chunk takes
    // its 12 bytes of framing plus its data length.
    for (int pos = head; pos + 12 <= png.size() - 12;) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + pos));
        if (png.mid(pos + 4, 4) == "IDAT")
            pixels += png.mid(pos, 12 + length);
        pos += 12 + length;
    }
    return {png.left(head), pixels, png.right(12)};
}

QByteArray textHeavyPng(int chunks, int inflatedEach, const QSize& size)
{
    const PngParts parts = pngParts(size);
    // The text chunks go between IHDR and the pixels, so a reader meets all of them before any
    // image data.
    return parts.head + compressedTextChunk(inflatedEach).repeated(chunks) + parts.pixels + parts.end;
}
