#pragma once
// PNG files built chunk by chunk, so that tests can hand the picture judge
// what no editor writes: text that inflates a thousandfold, chunk lists cut
// off or out of order, headers that lie.

#include <QByteArray>
#include <QSize>

// A chunk of type holding data, its length and check sum as a decoder
// expects them.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data);
// bytes compressed into a zlib stream, as PNG's compressed chunks hold it.
QByteArray zlibStream(const QByteArray& bytes);
// A compressed text chunk (zTXt) whose text inflates to inflated bytes: a
// few hundred bytes per megabyte.
QByteArray compressedTextChunk(int inflated);

// A PNG of size as Qt writes it, in three parts: the signature and IHDR;
// its pixel chunks (IDAT), without the metadata Qt adds; IEND.
struct PngParts
{
    QByteArray head;
    QByteArray pixels;
    QByteArray end;
};
PngParts pngParts(const QSize& size = QSize(8, 8));

// A sound PNG of size with chunks compressed text chunks ahead of its
// pixels, each inflating to inflatedEach bytes.
QByteArray textHeavyPng(int chunks, int inflatedEach, const QSize& size = QSize(16, 16));
