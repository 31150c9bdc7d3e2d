#include "ChosenWallpaper.h"

#include "OutsidePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

const char* const ChosenWallpaper::noPictureText =
    "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.";
const char* const ChosenWallpaper::tooLargeText =
    "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added.";
const char* const ChosenWallpaper::recommendedText = "Recommended size: %1 x %2 pixels.";

ChosenWallpaper::Outcome ChosenWallpaper::store(const QString& chosen, const QString& target, const QSize& kept,
                                                const QSize& stored)
{
    const PictureCheck picture = checkPicture(chosen);
    if (picture.verdict == PictureCheck::TooLarge)
        return TooLarge;
    if (!picture.ok())
        return NoPicture;
    // Decoded even when it is copied as it is: a picture whose header is
    // sound but whose data is not would show nothing on the phone.
    const QImage image = decodePicture(chosen);
    if (image.isNull())
        return NoPicture;
    if (image.size() == kept) {
        if (QFile::copy(chosen, target))
            return Kept;
        QFile::remove(target);
        return NotWritten;
    }
    // Written in the format its name gives, or as PNG where no writer has
    // that name (GIF): the phone knows a picture by its content.
    QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    if (fillPicture(image, stored).save(target, format.constData()))
        return Filled;
    QFile::remove(target);
    return NotWritten;
}

QString ChosenWallpaper::refusal(Outcome outcome, const QString& chosen,
                                 const std::function<QString(const char*)>& tr)
{
    const QString name = QFileInfo(chosen).fileName();
    if (outcome == TooLarge) {
        const QSize size = pictureHeader(chosen).size;
        return tr(tooLargeText).arg(name).arg(size.width()).arg(size.height()).arg(MaxPictureSide);
    }
    return tr(noPictureText).arg(name);
}
