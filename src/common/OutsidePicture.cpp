#include "OutsidePicture.h"

#include "XmlReport.h"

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
#include <cstring>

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

// The scans of a JPEG, counted through its segment markers as the decoder
// finds them, up to one past limit: bytes between segments are skipped, and a
// scan's data runs to the next marker that is no restart.
int jpegScans(QFile& file, int limit)
{
    qint64 n = file.size();
    const uchar* d = file.map(0, n);
    QByteArray read;
    if (!d) {
        file.seek(0);
        read = file.readAll();
        d = reinterpret_cast<const uchar*>(read.constData());
        n = read.size();
    }
    const auto nextFF = [d, n](qint64 from) {
        const void* found = from < n ? std::memchr(d + from, 0xFF, size_t(n - from)) : nullptr;
        return found ? qint64(static_cast<const uchar*>(found) - d) : n;
    };
    int scans = 0;
    qint64 pos = 2; // past the start of image
    while (pos < n) {
        pos = nextFF(pos);
        while (pos < n && d[pos] == 0xFF)
            ++pos;
        if (pos >= n)
            break;
        const uchar marker = d[pos++];
        if (marker == 0xD9) // end of image
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no segment follows
        if (pos + 2 > n)
            break;
        const int length = (d[pos] << 8) | d[pos + 1];
        if (length < 2)
            break;
        pos += length;
        if (marker != 0xDA) // start of scan
            continue;
        if (++scans > limit)
            break;
        for (pos = nextFF(pos); pos + 1 < n; pos = nextFF(pos + 1)) {
            const uchar next = d[pos + 1];
            if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                break;
        }
    }
    return scans;
}

// What decoding a picture of size allocates, in bytes: at least 4 a pixel,
// as the picture is shown, more where the decoder keeps more (a 16-bit PNG).
qint64 decodedBytes(const QSize& size, QImage::Format format)
{
    const int pixel = qMax(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    return qint64(size.width()) * size.height() * pixel;
}

PictureCheck check(const QString& path, Report report)
{
    PictureCheck result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray head = file.peek(12);
    result.format = formatOf(head);
    if (result.format.isEmpty())
        return result;
    QImageReader reader(&file, result.format);
    result.size = reader.size();
    if (result.format == "gif" && result.size.isValid())
        result.size = result.size.expandedTo(gifCanvas(head));
    if (!result.size.isValid() || result.size.isEmpty()) {
        result.verdict = PictureCheck::SizeUnknown;
        if (report == Report::Lines)
            reportLine(QStringLiteral("Error: Picture size unknown: ") + path);
    } else if (result.size.width() > MaxPictureSide || result.size.height() > MaxPictureSide) {
        result.verdict = PictureCheck::TooLarge;
        if (report == Report::Lines)
            reportLine(QStringLiteral("Error: Picture too large: %1 (%2x%3)")
                           .arg(path)
                           .arg(result.size.width())
                           .arg(result.size.height()));
    } else if (result.format == "jpeg" && jpegScans(file, MaxJpegScans) > MaxJpegScans) {
        if (report == Report::Lines)
            reportLine(
                QStringLiteral("Error: Picture of more than %1 scans: %2").arg(MaxJpegScans).arg(path));
    } else {
        result.verdict = PictureCheck::Picture;
        result.bytes = decodedBytes(result.size, reader.imageFormat());
    }
    return result;
}

std::atomic<int> decodes{0};

// Decodes a picture that check() accepted, at scaled when that is valid.
QImage decode(const QString& path, const PictureCheck& picture, const QSize& scaled = QSize())
{
    QImageReader reader(path, picture.format);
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
