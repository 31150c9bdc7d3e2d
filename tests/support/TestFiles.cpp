/*
 * Writes fixtures, one-colour pictures and hand-built BMP headers, reads files back whole, resets
 * ./tmp, and wraps an archive in a cust header. The writers make missing parent folders first.
 * writeFile reports failure through QtTest, while the others report it by a return value or an
 * empty result.
 */
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <QtTest>

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    // On failure these macros return only from this void helper; the calling test goes on unless
    // it checks for the failure itself.
    QCOMPARE(f.write(content), qint64(content.size()));
}

QByteArray writePicture(const QString& path, const QSize& size, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    if (!picture.save(path))
        qWarning("cannot write the picture %s", qPrintable(path));
    return readFile(path);
}

QByteArray writePicture(const QString& path, const QColor& colour)
{
    return writePicture(path, QSize(40, 30), colour);
}

bool writePictureOfSize(const QString& path, qint64 bytes)
{
    // A 2x2 PNG is written first; if even that exceeds bytes, no padding can reach the size.
    // resize then pads with zeros: if the PNG were 75 bytes and bytes were 1000, it would gain 925
    // zero bytes.
    if (writePicture(path, QSize(2, 2)).size() > bytes)
        return false;
    QFile f(path);
    return f.resize(bytes);
}

QByteArray bmpHeaderOnly(int width, int height)
{
    QByteArray bmp;
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // 62 is the 14-byte file header, the 40-byte info header and the 8 pixel bytes written last;
    // 54 = 14 + 40 is where the pixels start.
    out << quint32(62) << quint32(0) << quint32(54);                 // file size, reserved, pixel offset
    out << quint32(40) << qint32(width) << qint32(height);           // info header size, width, height
    out << quint16(1) << quint16(24) << quint32(0) << quint32(0);    // planes, bits, no compression, size
    out << qint32(2835) << qint32(2835) << quint32(0) << quint32(0); // resolution, colours
    out << quint64(0);                                               // the first pixels
    return bmp;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool freshWorkingTree()
{
    QDir tree(QStringLiteral("tmp"));
    tree.removeRecursively();
    for (const char* folder : {"wallpaper", "icon", "webfile", "apk", "input_method"}) {
        if (!tree.mkpath(QLatin1String(folder)))
            return false;
    }
    return true;
}

QByteArray custFileOf(const QByteArray& archive)
{
    QByteArray header(4, '\0');
    qToLittleEndian<quint32>(quint32(archive.size()), header.data());
    // The result is 4 length bytes, 16 MD5 bytes, then the archive, so a 100-byte archive gives
    // 120 bytes.
    return header + QCryptographicHash::hash(archive, QCryptographicHash::Md5) + archive;
}
