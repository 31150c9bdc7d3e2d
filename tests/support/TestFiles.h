#pragma once
// Small file helpers the tests share: write a fixture (making its folder),
// read a file back whole (empty when it cannot be read), start from an empty
// working tree.

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

void writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);
// A picture of one colour at path (PNG, or what the suffix names), its folder
// made; returns its bytes. Pictures of different colours differ.
QByteArray writePicture(const QString& path, const QSize& size = QSize(60, 60),
                        const QColor& colour = Qt::blue);
// The same, 40 x 30 pixels.
QByteArray writePicture(const QString& path, const QColor& colour);
// A small PNG at path padded with zeros to exactly bytes bytes (sparse where
// the file system allows): the picture judge takes it by its header, a size
// count counts it whole. False when it cannot be made that small.
bool writePictureOfSize(const QString& path, qint64 bytes);
// A BMP header announcing width x height (at most 16384 each, as Qt reads
// them) and a few bytes of pixels: what a decoder would allocate whole, in a
// file of a few dozen bytes.
QByteArray bmpHeaderOnly(int width, int height);

// archive behind the header of a cust file (its 4-byte length and its MD5),
// as a save writes it.
QByteArray custFileOf(const QByteArray& archive);

// An empty ./tmp with the five folders a product page opens with; false when
// they cannot be made.
bool freshWorkingTree();
