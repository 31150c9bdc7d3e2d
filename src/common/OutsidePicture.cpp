#include "OutsidePicture.h"

#include "XmlReport.h"

#include <QImageReader>

namespace {
// Reads no more than the header of the picture reader is open on.
bool isTooLarge(QImageReader& reader)
{
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (!size.isValid()) {
        reportLine(QStringLiteral("Error: Picture size unknown: ") + reader.fileName());
        return true;
    }
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        reportLine(QStringLiteral("Error: Picture too large: %1 (%2x%3)")
                       .arg(reader.fileName())
                       .arg(size.width())
                       .arg(size.height()));
        return true;
    }
    return false;
}
} // namespace

bool isPictureTooLarge(const QString& path)
{
    QImageReader reader(path);
    return isTooLarge(reader);
}

QImage readOutsideImage(const QString& path)
{
    QImageReader reader(path);
    return isTooLarge(reader) ? QImage() : reader.read();
}

QPixmap readOutsidePixmap(const QString& path)
{
    return QPixmap::fromImage(readOutsideImage(path));
}

QPixmap readOutsidePixmap(const QString& path, const QSize& box, Qt::AspectRatioMode mode)
{
    QImageReader reader(path);
    if (isTooLarge(reader))
        return QPixmap();
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty() && !box.isEmpty())
        reader.setScaledSize(size.scaled(box, mode));
    return QPixmap::fromImage(reader.read());
}

QIcon readOutsideIcon(const QString& path)
{
    const QPixmap picture = readOutsidePixmap(path);
    return picture.isNull() ? QIcon() : QIcon(picture);
}
