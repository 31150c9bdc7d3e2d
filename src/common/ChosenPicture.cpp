/*
 * Reads a chosen picture once, checks its header and decodes those same bytes, keeping them so
 * writeTo stores exactly what was judged. refusal words a failed judgement; accept joins judge and
 * refusal to a warning box; canShip checks a file by its header alone, without decoding.
 */
#include "ChosenPicture.h"

#include "OutsideFile.h"
#include "OutsidePicture.h"
#include "ShownName.h"
#include "UserPrompt.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ChosenPicture {

bool Judged::writeTo(const QString& target) const
{
    const QFileInfo info(target);
    // An existing entry or a dangling link at target fails before anything is written; only commit
    // puts the file in place.
    if (info.exists() || info.isSymLink())
        return false;
    QSaveFile file(target);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

Judged judge(const QString& path)
{
    Judged judged;
    judged.path = path;
    // Read no more than the file holds when it is looked at: a bound far
    // above any picture would otherwise be allocated for every choice.
    const QFileInfo info(path);
    // A folder, a missing file or one over MaxPictureFileBytes stays NoPicture without being read.
    if (!info.isFile() || info.size() > MaxPictureFileBytes)
        return judged;
    const OutsideFile file = OutsideFile::read(path, info.size());
    if (!file.ok())
        return judged;
    const PictureCheck picture = checkPictureBytes(file.bytes, path);
    judged.size = picture.size;
    // The size bound is decided from the header before decoding, so an oversized picture is never
    // decoded.
    if (picture.verdict == PictureCheck::TooLarge) {
        judged.verdict = TooLarge;
        return judged;
    }
    judged.image = decodePictureBytes(file.bytes, picture);
    // A picture that will not decode stays NoPicture with its bytes left empty.
    if (judged.image.isNull())
        return judged;
    judged.bytes = file.bytes;
    judged.verdict = Picture;
    return judged;
}

QString refusal(const Judged& picture, const std::function<QString(const char*)>& tr)
{
    const QString name = shownName(QFileInfo(picture.path).fileName());
    // Every verdict but TooLarge is worded as no picture; %4 fills both sides of the bound.
    if (picture.verdict == TooLarge) {
        return tr(tooLargeText)
            .arg(name)
            .arg(picture.size.width())
            .arg(picture.size.height())
            .arg(MaxPictureSide);
    }
    return tr(noPictureText).arg(name);
}

bool accept(const QString& path, const char* context, QImage* decoded)
{
    const Judged picture = judge(path);
    if (picture.ok()) {
        if (decoded)
            *decoded = picture.image;
        return true;
    }
    UserPrompt::instance()->warning(nullptr, QString(), refusal(picture, [context](const char* text) {
                                        return QCoreApplication::translate(context, text);
                                    }));
    return false;
}

bool canShip(const QString& path)
{
    return checkPicture(path).ok();
}

} // namespace ChosenPicture
