#include "ChosenWallpaper.h"

#include "ChosenPicture.h"
#include "OutsidePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

const char* const ChosenWallpaper::recommendedText = "Recommended size: %1 x %2 pixels.";

ChosenWallpaper::Outcome ChosenWallpaper::store(const ChosenPicture::Judged& chosen, const QString& target,
                                                const QSize& kept, const QSize& stored)
{
    // Decoded even when it is copied as it is: a picture whose header is
    // sound but whose data is not would show nothing on the phone.
    switch (chosen.verdict) {
    case ChosenPicture::TooLarge:
        return TooLarge;
    case ChosenPicture::NoPicture:
        return NoPicture;
    case ChosenPicture::Picture:
        break;
    }
    if (chosen.image.size() == kept) {
        if (chosen.writeTo(target))
            return Kept;
        return NotWritten;
    }
    // Written in the format its name gives, or as PNG where no writer has
    // that name (GIF): the phone knows a picture by its content.
    QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    if (fillPicture(chosen.image, stored).save(target, format.constData()))
        return Filled;
    QFile::remove(target);
    return NotWritten;
}

QString ChosenWallpaper::refusal(const ChosenPicture::Judged& chosen,
                                 const std::function<QString(const char*)>& tr)
{
    return ChosenPicture::refusal(chosen, tr);
}
