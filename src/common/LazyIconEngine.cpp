#include "LazyIconEngine.h"

#include "OutsidePicture.h"

#include <QPainter>

LazyIconEngine::LazyIconEngine(const QString& path) : m_picture(std::make_shared<Picture>(Picture{path, QIcon()}))
{
}

QIcon LazyIconEngine::icon(const QString& path)
{
    return path.isEmpty() ? QIcon() : QIcon(new LazyIconEngine(path));
}

QIcon LazyIconEngine::judged(const QString& path)
{
    return path.isEmpty() || !checkPicture(path).ok() ? QIcon() : icon(path);
}

QIcon& LazyIconEngine::decoded() const
{
    if (!m_picture->path.isEmpty()) {
        // Through the one reader of outside pictures: judged by content, and
        // shared with every other icon of the same file.
        m_picture->icon = readOutsideIcon(m_picture->path);
        m_picture->path.clear();
    }
    return m_picture->icon;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return decoded().pixmap(size, mode, state);
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (m_picture->path.isEmpty())
        return decoded().actualSize(size, mode, state);
    // As the decoded icon answers: the picture's own size, shrunk to fit.
    const PictureCheck picture = pictureHeader(m_picture->path);
    QSize actual = picture.size;
    if (!picture.ok())
        return decoded().actualSize(size, mode, state);
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return decoded().availableSizes(mode, state);
}

void LazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    decoded().addPixmap(pixmap, mode, state);
}

void LazyIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    decoded().addFile(fileName, size, mode, state);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine* LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

void LazyIconEngine::virtual_hook(int id, void* data)
{
    if (id == QIconEngine::IsNullHook)
        // Views ask on every paint. An icon made from a file name is never
        // null, even when the file is no picture, so nothing is decoded here.
        *static_cast<bool*>(data) = false;
    else
        QIconEngine::virtual_hook(id, data);
}
