// Pictures from a package or a user's choice: the header's size decides
// before anything is decoded.
#include "LazyIconEngine.h"
#include "LazyPixmap.h"
#include "OutsidePicture.h"
#include "PngChunks.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace {
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    return pngChunk(type, data);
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

void makePicture(const QString& path, const QSize& size, const char* format = nullptr,
                 QImage::Format pixels = QImage::Format_RGB32)
{
    QImage image(size, pixels);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, format));
}

// A GIF of a few dozen bytes: a canvas of width x height and one frame of a
// single pixel in its corner.
QByteArray gifWithCanvas(quint16 width, quint16 height)
{
    QByteArray screen(7, '\0');
    qToLittleEndian(width, screen.data());
    qToLittleEndian(height, screen.data() + 2);
    screen[4] = char(0x80); // a global colour table of two colours
    QByteArray frame(9, '\0');
    qToLittleEndian(quint16(1), frame.data() + 4);
    qToLittleEndian(quint16(1), frame.data() + 6);
    return "GIF89a" + screen + QByteArray("\0\0\0\xff\xff\xff", 6) + ',' + frame +
           QByteArray("\x02\x02\x44\x01\x00;", 6);
}

// A progressive JPEG as an editor writes it (about ten scans), and the same
// with its last scan repeated until it holds scans in all.
QByteArray progressiveJpeg(int scans = 0)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    QByteArray bytes = buffer.data();
    if (scans == 0)
        return bytes;
    const int end = bytes.lastIndexOf("\xff\xd9");
    const int lastScan = bytes.lastIndexOf("\xff\xda");
    const int written = bytes.count("\xff\xda");
    return bytes.left(end) + bytes.mid(lastScan, end - lastScan).repeated(scans - written) + bytes.mid(end);
}

// A text chunk whose keyword and text take length bytes together.
QByteArray textChunk(int length)
{
    return pngChunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(length - 8, 't'));
}

// A JPEG as Qt writes it, with count comment segments of length bytes each
// after its start.
QByteArray jpegWithComments(int count, int length)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg");
    QByteArray segment("\xff\xfe\0\0", 4);
    qToBigEndian(quint16(length + 2), segment.data() + 2);
    segment += QByteArray(length, 'c');
    return buffer.data().left(2) + segment.repeated(count) + buffer.data().mid(2);
}

// A drawing: a reader that judged by the name, or asked every plugin, would
// hand it to a vector renderer at the size it claims.
const char kDrawing[] = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                        "height=\"64\"><rect width=\"64\" height=\"64\" fill=\"red\"/></svg>\n";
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
        writeFile(QStringLiteral("canvas.gif"), gifWithCanvas(5000, 5000));
        writeFile(QStringLiteral("edge.gif"), gifWithCanvas(MaxPictureSide, 3000));
        QTest::newRow("as large as allowed") << "edge.png" << true << QByteArray();
        QTest::newRow("GIF canvas as large as allowed, one pixel frame")
            << "edge.gif" << true << QByteArray();
        QTest::newRow("GIF of one pixel on a 5000 x 5000 canvas")
            << "canvas.gif" << false << QByteArray("Error: Picture too large: canvas.gif (5000x5000)\n");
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

    // Only the raster formats a phone shows are decoded, whatever the name.
    void judgedByContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QByteArray>("format");
        writeFile(QStringLiteral("drawing.png"), kDrawing);
        writeFile(QStringLiteral("notes.png"), "BMW notes, not a picture");
        makePicture(QStringLiteral("windows-icon.png"), QSize(32, 32), "ico");
        makePicture(QStringLiteral("photo.png"), QSize(40, 30), "jpeg");
        makePicture(QStringLiteral("plain.jpg"), QSize(40, 30), "png");
        makePicture(QStringLiteral("bitmap.bmp"), QSize(40, 30));
        writeFile(QStringLiteral("huge.png"), pngHeaderOnly(20000, 20000));
        writeFile(QStringLiteral("progressive.jpg"), progressiveJpeg());
        writeFile(QStringLiteral("scans.jpg"), progressiveJpeg(MaxJpegScans));
        writeFile(QStringLiteral("more-scans.jpg"), progressiveJpeg(MaxJpegScans + 1));
        writeFile(QStringLiteral("small.gif"), gifWithCanvas(40, 30));
        QTest::newRow("GIF") << "small.gif" << int(PictureCheck::Picture) << QByteArray("gif");
        QTest::newRow("progressive JPEG")
            << "progressive.jpg" << int(PictureCheck::Picture) << QByteArray("jpeg");
        QTest::newRow("JPEG of as many scans as allowed")
            << "scans.jpg" << int(PictureCheck::Picture) << QByteArray("jpeg");
        QTest::newRow("JPEG of one scan more")
            << "more-scans.jpg" << int(PictureCheck::NoPicture) << QByteArray("jpeg");
        QTest::newRow("drawing named .png") << "drawing.png" << int(PictureCheck::NoPicture) << QByteArray();
        QTest::newRow("text named .png") << "notes.png" << int(PictureCheck::SizeUnknown) << QByteArray("bmp");
        QTest::newRow("icon file named .png") << "windows-icon.png" << int(PictureCheck::NoPicture) << QByteArray();
        QTest::newRow("JPEG named .png") << "photo.png" << int(PictureCheck::Picture) << QByteArray("jpeg");
        QTest::newRow("PNG named .jpg") << "plain.jpg" << int(PictureCheck::Picture) << QByteArray("png");
        QTest::newRow("BMP") << "bitmap.bmp" << int(PictureCheck::Picture) << QByteArray("bmp");
        QTest::newRow("oversize") << "huge.png" << int(PictureCheck::TooLarge) << QByteArray("png");
    }
    void judgedByContent()
    {
        QFETCH(QString, path);
        QFETCH(int, verdict);
        QFETCH(QByteArray, format);
        OutsidePictures::beginOpen();
        StderrCapture capture;
        const PictureCheck picture = checkPicture(path);
        QCOMPARE(int(picture.verdict), verdict);
        QCOMPARE(picture.format, format);
        const int before = OutsidePictures::decodeCount();
        const bool shown = verdict == PictureCheck::Picture;
        QCOMPARE(!readOutsideImage(path).isNull(), shown);
        QCOMPARE(!readOutsidePixmap(path, QSize(10, 10), Qt::KeepAspectRatio).isNull(), shown);
        QCOMPARE(!LazyIconEngine::icon(path).pixmap(16, 16).isNull(), shown);
        QCOMPARE(!decodePicture(path).isNull(), shown);
        // Nothing that is refused reaches a decoder.
        QCOMPARE(OutsidePictures::decodeCount() - before, shown ? 3 : 0);
        const QByteArray lines = capture.take();
        if (path == QLatin1String("more-scans.jpg"))
            QVERIFY2(lines.startsWith("Error: Picture of more than 64 scans: more-scans.jpg\n"),
                     lines.constData());
    }

    // What a PNG's chunks or a JPEG's segments would make the decoder keep
    // besides the pixels is measured before any decoder sees them; a chunk
    // list the decoder would refuse is no picture.
    void metadataIsMeasuredBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QByteArray>("line"); // on standard error
        const PngParts png = pngParts();
        const auto with = [&png](const QByteArray& before, const QByteArray& after = QByteArray()) {
            return png.head + before + png.pixels + after + png.end;
        };
        const int bound = int(MaxPictureMetadataBytes);
        const int picture = PictureCheck::Picture;
        const int none = PictureCheck::NoPicture;
        const QByteArray tooMuch = "Error: Picture of too much metadata: shape.png\n";
        const QByteArray quiet;
        QTest::newRow("text within the bound")
            << with(textChunk(1000) + compressedTextChunk(100000) +
                    pngChunk("iTXt",
                             QByteArray("XML\0\1\0en\0XML\0", 13) + zlibStream(QByteArray(100000, 'i'))))
            << picture << quiet;
        QTest::newRow("plain text as large as allowed") << with(textChunk(bound)) << picture << quiet;
        QTest::newRow("plain text one byte more") << with(textChunk(bound + 1)) << none << tooMuch;
        QTest::newRow("compressed text past the bound")
            << with(compressedTextChunk(bound)) << none << tooMuch;
        QTest::newRow("compressed text spread over chunks")
            << with(compressedTextChunk(bound / 7).repeated(8)) << none << tooMuch;
        QTest::newRow("compressed international text")
            << with(pngChunk("iTXt",
                             QByteArray("XML\0\1\0en\0XML\0", 13) + zlibStream(QByteArray(bound, 'i'))))
            << none << tooMuch;
        QTest::newRow("colour profile")
            << with(pngChunk("iCCP", QByteArray("icc\0\0", 5) + zlibStream(QByteArray(bound, 'p')))) << none
            << tooMuch;
        QTest::newRow("compressed text after the pixels")
            << with(QByteArray(), compressedTextChunk(bound)) << none << tooMuch;
        QTest::newRow("as many chunks as allowed")
            << with(textChunk(9).repeated(MaxPictureMetadataChunks)) << picture << quiet;
        QTest::newRow("many small chunks")
            << with(textChunk(9).repeated(MaxPictureMetadataChunks + 1)) << none << tooMuch;
        QTest::newRow("private chunk the decoder skips")
            << with(pngChunk("prIv", QByteArray(2 * bound, 'p'))) << picture << quiet;

        QByteArray lyingLength = png.head;
        qToBigEndian(quint32(0x7FFFFFF0), lyingLength.data() + 8);
        QTest::newRow("IHDR claiming more bytes than the file holds")
            << lyingLength + png.pixels + png.end << none << quiet;
        QByteArray badSum = with(QByteArray());
        badSum[8 + 8 + 13] = char(badSum[8 + 8 + 13] ^ 1);
        QTest::newRow("IHDR whose check sum does not match") << badSum << none << quiet;
        QByteArray depth = png.head.mid(16, 13);
        depth[8] = 3; // no colour type has three bits a sample
        depth = png.head.left(8) + pngChunk("IHDR", depth);
        QTest::newRow("IHDR of a bit depth PNG has not") << depth + png.pixels + png.end << none << quiet;
        const QByteArray whole = with(QByteArray());
        QTest::newRow("chunk list cut off in the pixels") << whole.left(whole.size() - 20) << none << quiet;
        QTest::newRow("no IEND") << png.head + png.pixels << none << quiet;
        QTest::newRow("a chunk before IHDR") << png.head.left(8) + pngChunk("gAMA", QByteArray(4, '\1')) +
                                                    png.head.mid(8) + png.pixels + png.end
                                             << none << quiet;
        QTest::newRow("critical chunk the decoder does not know")
            << with(pngChunk("CRIT", QByteArray(4, '\0'))) << none << quiet;

        QTest::newRow("JPEG cut off in its header")
            << jpegWithComments(1, 16).left(60) << int(PictureCheck::SizeUnknown)
            << QByteArray("Error: Picture size unknown: shape.png\n");
        QTest::newRow("JPEG of a comment") << jpegWithComments(1, 1000) << picture << quiet;
        QTest::newRow("JPEG comments past the bound")
            << jpegWithComments(bound / 65000 + 1, 65000) << none << tooMuch;
        QTest::newRow("JPEG of one comment too many")
            << jpegWithComments(MaxPictureMetadataChunks + 1, 1) << none << tooMuch;
    }
    void metadataIsMeasuredBeforeDecoding()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, verdict);
        QFETCH(QByteArray, line);
        writeFile(QStringLiteral("shape.png"), content);
        OutsidePictures::beginOpen();
        StderrCapture capture;
        QCOMPARE(int(checkPicture(QStringLiteral("shape.png")).verdict), verdict);
        QCOMPARE(capture.take(), line);
        // A picture read into memory is judged alike.
        QCOMPARE(int(checkPictureBytes(content, QStringLiteral("shape.png")).verdict), verdict);
        QCOMPARE(capture.take(), line);
        const int before = OutsidePictures::decodeCount();
        const QImage image = readOutsideImage(QStringLiteral("shape.png"));
        QCOMPARE(!image.isNull(), verdict == PictureCheck::Picture);
        QCOMPARE(OutsidePictures::decodeCount() - before, verdict == PictureCheck::Picture ? 1 : 0);
    }

    // Forty entries naming one picture cost one decoding and one picture in
    // memory; the next Open, or a changed file, reads it again.
    void onePictureIsDecodedOncePerOpen()
    {
        makePicture(QStringLiteral("shared.png"), QSize(300, 200));
        OutsidePictures::beginOpen();
        const int before = OutsidePictures::decodeCount();
        QList<QIcon> icons;
        for (int i = 0; i < 20; ++i) {
            icons << readOutsideIcon(QStringLiteral("shared.png"));
            icons << LazyIconEngine::icon(QStringLiteral("shared.png"));
            QVERIFY(!icons.last().pixmap(300, 200).isNull());
        }
        QVERIFY(!LazyPixmap(QStringLiteral("shared.png")).get().isNull());
        QVERIFY(!readOutsideImage(QStringLiteral("shared.png")).isNull());
        QCOMPARE(OutsidePictures::decodeCount() - before, 1);
        QCOMPARE(icons.first().pixmap(300, 200).cacheKey(), icons.last().pixmap(300, 200).cacheKey());

        OutsidePictures::beginOpen();
        QVERIFY(!readOutsidePixmap(QStringLiteral("shared.png")).isNull());
        QCOMPARE(OutsidePictures::decodeCount() - before, 2);
        makePicture(QStringLiteral("shared.png"), QSize(30, 20));
        QCOMPARE(readOutsidePixmap(QStringLiteral("shared.png")).size(), QSize(30, 20));
        QCOMPARE(OutsidePictures::decodeCount() - before, 3);
    }

    // The pictures of one Open decode into a bounded total; what was read
    // before the bound was reached stays shown.
    void anOpenDecodesABoundedTotal()
    {
        const qint64 one = qint64(100) * 100 * 4;
        for (int i = 0; i < 4; ++i)
            makePicture(QStringLiteral("p%1.png").arg(i), QSize(100, 100));
        OutsidePictures::beginOpen(3 * one);
        StderrCapture capture;
        for (int i = 0; i < 3; ++i)
            QVERIFY(!readOutsidePixmap(QStringLiteral("p%1.png").arg(i)).isNull());
        QVERIFY(capture.take().isEmpty());
        QVERIFY(readOutsidePixmap(QStringLiteral("p3.png")).isNull());
        QCOMPARE(capture.take(), QByteArray("Error: Pictures too large in total, left out: p3.png\n"));
        QVERIFY(!readOutsideIcon(QStringLiteral("p0.png")).isNull());
        OutsidePictures::beginOpen();
        QVERIFY(!readOutsidePixmap(QStringLiteral("p3.png")).isNull());
    }

    // The budget counts what decoding allocates: a GIF's whole canvas, eight
    // bytes a pixel of a 16-bit PNG, not four bytes a pixel of the size
    // its header gives.
    void theBudgetCountsWhatDecodingAllocates_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("decoded"); // bytes
        writeFile(QStringLiteral("canvas.gif"), gifWithCanvas(3000, 3000));
        makePicture(QStringLiteral("deep.png"), QSize(100, 100), "png", QImage::Format_RGBA64);
        QTest::newRow("GIF of one pixel on a 3000 x 3000 canvas") << "canvas.gif" << qint64(3000) * 3000 * 4;
        QTest::newRow("16-bit PNG") << "deep.png" << qint64(100) * 100 * 8;
    }
    void theBudgetCountsWhatDecodingAllocates()
    {
        QFETCH(QString, path);
        QFETCH(qint64, decoded);
        const auto copy = [&path](int n) {
            const QString name = QStringLiteral("%1-%2").arg(n).arg(path);
            QFile::remove(name);
            QFile::copy(path, name);
            return name;
        };
        StderrCapture capture;
        OutsidePictures::beginOpen(2 * decoded + decoded / 2);
        QVERIFY(!readOutsidePixmap(copy(1)).isNull());
        QVERIFY(!readOutsidePixmap(copy(2)).isNull());
        QVERIFY(capture.take().isEmpty());
        QVERIFY(readOutsidePixmap(copy(3)).isNull());
        QCOMPARE(capture.take(), "Error: Pictures too large in total, left out: 3-" + path.toUtf8() + '\n');

        // A thumbnail keeps only its own pixels, but the decoder held the
        // whole picture first.
        OutsidePictures::beginOpen(decoded + decoded / 2);
        QVERIFY(!readOutsidePixmap(copy(4), QSize(16, 16), Qt::KeepAspectRatio).isNull());
        QVERIFY(!readOutsidePixmap(copy(5), QSize(16, 16), Qt::KeepAspectRatio).isNull());
        OutsidePictures::beginOpen(decoded - 1);
        QVERIFY(readOutsidePixmap(copy(6), QSize(16, 16), Qt::KeepAspectRatio).isNull());
        QVERIFY(capture.take().startsWith("Error: Pictures too large in total, left out: 6-"));
    }

    // A photo of another shape fills the stored size: scaled with its aspect
    // kept and cut evenly, not squeezed.
    void fillKeepsTheAspect()
    {
        // 4:3, left half red, right half blue; filled into 2:1 the middle stays.
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                photo.setPixel(x, y, qRgb(255, 0, 0));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 400; ++x)
                photo.setPixel(x, y, qRgb(0, 255, 0)); // a top band that is cut off
        const QImage filled = fillPicture(photo, QSize(200, 100));
        QCOMPARE(filled.size(), QSize(200, 100));
        QCOMPARE(QColor(filled.pixel(5, 2)), QColor(Qt::red));
        QCOMPARE(QColor(filled.pixel(195, 97)), QColor(Qt::blue));
        // Squeezed, the red half would end at 100; kept, it ends at the middle too,
        // but the green band (40 of 300 rows) is cut: 25 rows of 150 are lost at each edge.
        QCOMPARE(QColor(filled.pixel(98, 50)), QColor(Qt::red));
        QCOMPARE(QColor(filled.pixel(102, 50)), QColor(Qt::blue));
        QVERIFY(QColor(filled.pixel(50, 0)) != QColor(Qt::green));
    }
};

VC_TEST_MAIN(TestOutsidePicture)
#include "tst_OutsidePicture.moc"
