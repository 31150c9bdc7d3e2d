#include "OutsidePicture.h"

#include "XmlReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QtEndian>

#include <atomic>

namespace {

// The raster formats a phone shows, known by their first bytes. Anything
// else (a drawing, a text, an icon file) is no picture, whatever its name.
QByteArray formatOf(const QByteArray& head)
{
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP" &&
        QImageReader::supportedImageFormats().contains("webp"))
        return "webp";
    return QByteArray();
}

enum class Report { Lines, Silent };

// The canvas a GIF's logical screen descriptor gives. The decoder allocates
// it whole for the first frame, however small that frame is, while the
// header size that Qt reports follows the frame when the canvas is far
// larger.
QSize gifCanvas(const QByteArray& head)
{
    if (head.size() < 10)
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<quint16>(bytes + 6), qFromLittleEndian<quint16>(bytes + 8));
}

// What decoding a picture of size allocates, in bytes: at least 4 a pixel,
// as the picture is shown, more where the decoder keeps more (a 16-bit PNG).
qint64 decodedBytes(const QSize& size, int bytesPerPixel)
{
    return qint64(size.width()) * size.height() * qMax(4, bytesPerPixel);
}

// A reader of exactly format: no other plugin is asked, whatever the bytes.
void onlyFormat(QImageReader& reader)
{
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
}

// Judges the picture on device (open, at its start); name stands for it in
// the lines.
PictureCheck check(QIODevice& device, const QString& name, Report report)
{
    PictureCheck result;
    const QByteArray head = device.peek(12);
    result.format = formatOf(head);
    if (result.format.isEmpty())
        return result;
    const auto line = [report](const QString& text) {
        if (report == Report::Lines)
            reportLine(text);
    };
    // The walk comes first: asking a decoder for the size pays for the
    // metadata that comes before it.
    PictureWalk walk;
    int bytesPerPixel = 4;
    if (result.format == "png" || result.format == "jpeg") {
        walk = result.format == "png" ? PictureWalk::png(device) : PictureWalk::jpeg(device);
        if (walk.hasTooMuchMetadata()) {
            line(QStringLiteral("Error: Picture of too much metadata: ") + name);
            return result;
        }
        if (!walk.readable || !device.seek(0))
            return result;
    }
    if (result.format == "png") {
        result.size = walk.size;
        bytesPerPixel = walk.bytesPerPixel;
    } else {
        QImageReader reader(&device, result.format);
        onlyFormat(reader);
        result.size = reader.size();
        if (result.format == "gif" && result.size.isValid())
            result.size = result.size.expandedTo(gifCanvas(head));
        // Asked before its header has been read, the JPEG reader answers
        // with whatever its memory held.
        const QImage::Format format = result.size.isValid() ? reader.imageFormat() : QImage::Format_Invalid;
        if (format > QImage::Format_Invalid && format < QImage::NImageFormats)
            bytesPerPixel = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    }
    if (!result.size.isValid() || result.size.isEmpty()) {
        result.verdict = PictureCheck::SizeUnknown;
        line(QStringLiteral("Error: Picture size unknown: ") + name);
    } else if (result.size.width() > MaxPictureSide || result.size.height() > MaxPictureSide) {
        result.verdict = PictureCheck::TooLarge;
        line(QStringLiteral("Error: Picture too large: %1 (%2x%3)")
                 .arg(name)
                 .arg(result.size.width())
                 .arg(result.size.height()));
    } else if (walk.scans > MaxJpegScans) {
        line(QStringLiteral("Error: Picture of more than %1 scans: %2").arg(MaxJpegScans).arg(name));
    } else {
        result.verdict = PictureCheck::Picture;
        result.bytes = decodedBytes(result.size, bytesPerPixel);
    }
    return result;
}

PictureCheck check(const QString& path, Report report)
{
    // A special file could block an open for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return PictureCheck();
    return check(file, path, report);
}

std::atomic<int> decodes{0};

// Decodes a picture that check() accepted, at scaled when that is valid.
QImage decode(const QString& path, const PictureCheck& picture, const QSize& scaled = QSize())
{
    QImageReader reader(path, picture.format);
    onlyFormat(reader);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    ++decodes;
    return reader.read();
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// What one Open has decoded, by file and its state on disk: a file replaced
// or rewritten since is another picture.
class Store
{
public:
    struct Entry
    {
        QImage image;
        QPixmap pixmap; // made on the GUI thread only
        bool done = false;
    };

    QMutex mutex;

    void clear(qint64 budget)
    {
        m_entries.clear();
        m_scaled.clear();
        m_spent = 0;
        m_budget = budget;
    }

    // Null when the file does not exist: nothing to keep for it.
    Entry* entry(const QString& path, const QString& variant = QString())
    {
        const QFileInfo info(path);
        if (!info.isFile())
            return nullptr;
        const QString key = info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size()) +
                            QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch()) +
                            QLatin1Char('\n') + variant;
        return variant.isEmpty() ? &m_entries[key] : &m_scaled[key];
    }

    // Takes what decoding the picture allocates from the Open's budget;
    // false, after a line on standard error, when that is not left.
    bool spend(const QString& path, const PictureCheck& picture)
    {
        if (m_spent + picture.bytes > m_budget) {
            reportLine(QStringLiteral("Error: Pictures too large in total, left out: ") + path);
            return false;
        }
        m_spent += picture.bytes;
        return true;
    }

    // After the decode: what the picture holds as shown (4 bytes a pixel at
    // least) takes the place of what spend took. False, after the same line,
    // when that is more than is left; the picture is then dropped.
    bool settle(const QString& path, const PictureCheck& picture, const QImage& image)
    {
        const qint64 held = qMax(image.sizeInBytes(), qint64(image.width()) * image.height() * 4);
        m_spent += held - picture.bytes;
        if (m_spent <= m_budget)
            return true;
        m_spent -= held;
        reportLine(QStringLiteral("Error: Pictures too large in total, left out: ") + path);
        return false;
    }

private:
    QHash<QString, Entry> m_entries;
    QHash<QString, Entry> m_scaled;
    qint64 m_spent = 0;
    qint64 m_budget = MaxOpenPictureBytes;
};

Store& store()
{
    static Store instance;
    return instance;
}

// The entry for path, decoded (or refused) by now.
Store::Entry* decodedEntry(Store& s, const QString& path)
{
    Store::Entry* e = s.entry(path);
    if (!e || e->done)
        return e;
    e->done = true;
    const PictureCheck picture = check(path, Report::Lines);
    if (picture.ok() && s.spend(path, picture)) {
        const QImage image = decode(path, picture);
        if (s.settle(path, picture, image))
            e->image = image;
    }
    return e;
}

} // namespace

PictureCheck checkPicture(const QString& path)
{
    return check(path, Report::Lines);
}

PictureCheck pictureHeader(const QString& path)
{
    return check(path, Report::Silent);
}

bool isPictureTooLarge(const QString& path)
{
    const PictureCheck picture = checkPicture(path);
    return picture.verdict == PictureCheck::TooLarge || picture.verdict == PictureCheck::SizeUnknown;
}

QImage readOutsideImage(const QString& path)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    Store::Entry* e = decodedEntry(s, path);
    if (!e)
        return QImage();
    if (e->image.isNull() && !e->pixmap.isNull())
        return e->pixmap.toImage();
    return e->image;
}

QPixmap readOutsidePixmap(const QString& path)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    Store::Entry* e = decodedEntry(s, path);
    if (!e)
        return QPixmap();
    if (!onGuiThread())
        return QPixmap::fromImage(e->image.isNull() ? e->pixmap.toImage() : e->image);
    if (e->pixmap.isNull() && !e->image.isNull()) {
        // Kept once, as the pixmap that every entry naming the file shares.
        e->pixmap = QPixmap::fromImage(e->image);
        e->image = QImage();
    }
    return e->pixmap;
}

QPixmap readOutsidePixmap(const QString& path, const QSize& box, Qt::AspectRatioMode mode)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    Store::Entry* e = s.entry(path, QStringLiteral("%1x%2/%3").arg(box.width()).arg(box.height()).arg(mode));
    if (!e)
        return QPixmap();
    if (!e->done) {
        e->done = true;
        const PictureCheck picture = check(path, Report::Lines);
        // The decoder may hold the whole picture before it is scaled.
        if (picture.ok() && s.spend(path, picture)) {
            const QSize scaled = box.isEmpty() ? QSize() : picture.size.scaled(box, mode);
            const QImage image = decode(path, picture, scaled);
            if (s.settle(path, picture, image)) {
                if (onGuiThread())
                    e->pixmap = QPixmap::fromImage(image);
                else
                    e->image = image;
            }
        }
    }
    return e->pixmap.isNull() ? QPixmap::fromImage(e->image) : e->pixmap;
}

QIcon readOutsideIcon(const QString& path)
{
    const QPixmap picture = readOutsidePixmap(path);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

QImage decodePicture(const QString& path)
{
    const PictureCheck picture = checkPicture(path);
    return picture.ok() ? decode(path, picture) : QImage();
}

PictureCheck checkPictureBytes(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return check(buffer, name, Report::Lines);
}

QImage decodePictureBytes(const QByteArray& bytes, const PictureCheck& picture)
{
    if (!picture.ok())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.format);
    onlyFormat(reader);
    ++decodes;
    return reader.read();
}

QImage fillPicture(const QImage& picture, const QSize& size)
{
    if (picture.isNull() || size.isEmpty())
        return QImage();
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                       size.height());
}

namespace OutsidePictures {

void beginOpen(qint64 budget)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    s.clear(budget);
}

int decodeCount()
{
    return decodes.load();
}

} // namespace OutsidePictures
