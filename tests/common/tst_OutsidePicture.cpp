// Pictures from a package or a user's choice: the header's size decides
// before anything is decoded.
#include "OutsidePicture.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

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

QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + data), crc.data());
    return out + type + data + crc;
}

// A PNG signature and header announcing width x height, and one byte of pixel
// data: a few dozen bytes that would make a decoder allocate the whole picture.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian(width, ihdr.data());
    qToBigEndian(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(1, '\0')) +
           chunk("IEND", QByteArray());
}

void makePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path));
}
} // namespace

class TestOutsidePicture : public QObject
{
    Q_OBJECT

private slots:
    void sizeIsCheckedBeforeDecoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QByteArray>("line");
        makePicture(QStringLiteral("edge.png"), QSize(MaxPictureSide, 2));
        makePicture(QStringLiteral("wide.png"), QSize(MaxPictureSide + 1, 1));
        makePicture(QStringLiteral("tall.jpg"), QSize(1, MaxPictureSide + 1));
        writeFile(QStringLiteral("huge.png"), pngHeaderOnly(20000, 20000));
        writeFile(QStringLiteral("text.png"), "no picture");
        QTest::newRow("as large as allowed") << "edge.png" << true << QByteArray();
        QTest::newRow("one pixel too wide")
            << "wide.png" << false << QByteArray("Error: Picture too large: wide.png (4097x1)\n");
        QTest::newRow("one pixel too tall")
            << "tall.jpg" << false << QByteArray("Error: Picture too large: tall.jpg (1x4097)\n");
        QTest::newRow("20000 x 20000 header")
            << "huge.png" << false << QByteArray("Error: Picture too large: huge.png (20000x20000)\n");
        QTest::newRow("no picture") << "text.png" << false << QByteArray();
        QTest::newRow("missing") << "missing.png" << false << QByteArray();
    }
    void sizeIsCheckedBeforeDecoding()
    {
        QFETCH(QString, path);
        QFETCH(bool, shown);
        QFETCH(QByteArray, line);
        StderrCapture capture;
        QCOMPARE(isPictureTooLarge(path), !line.isEmpty());
        QCOMPARE(capture.take(), line);
        QCOMPARE(!readOutsideImage(path).isNull(), shown);
        QCOMPARE(capture.take(), line);
        QCOMPARE(!readOutsidePixmap(path).isNull(), shown);
        QCOMPARE(!readOutsideIcon(path).isNull(), shown);
    }
};

VC_TEST_MAIN(TestOutsidePicture)
#include "tst_OutsidePicture.moc"
