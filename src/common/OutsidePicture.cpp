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

PictureCheck check(const QString& path, Report report)
{
    PictureCheck result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.format = formatOf(file.peek(12));
    if (result.format.isEmpty())
        return result;
    QImageReader reader(&file, result.format);
    result.size = reader.size();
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
    } else {
        result.verdict = PictureCheck::Picture;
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

qint64 bytesOf(const QSize& size)
{
    return qint64(size.width()) * size.height() * 4;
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

    // Takes bytes from the Open's budget; false, after a line on standard
    // error, when they are not left.
    bool spend(const QString& path, qint64 bytes)
    {
        if (m_spent + bytes > m_budget) {
            reportLine(QStringLiteral("Error: Pictures too large in total, left out: ") + path);
            return false;
        }
        m_spent += bytes;
        return true;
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
    if (picture.ok() && s.spend(path, bytesOf(picture.size)))
        e->image = decode(path, picture);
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
        if (picture.ok()) {
            const QSize scaled = box.isEmpty() ? QSize() : picture.size.scaled(box, mode);
            if (s.spend(path, bytesOf(scaled.isValid() ? scaled : picture.size))) {
                const QImage image = decode(path, picture, scaled);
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
