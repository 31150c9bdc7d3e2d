#include "ChosenPicture.h"

#include "OutsidePicture.h"
#include "UserPrompt.h"

#include <QFileInfo>

namespace ChosenPicture {

Verdict judge(const QString& path, QImage* decoded)
{
    const PictureCheck picture = checkPicture(path);
    if (picture.verdict == PictureCheck::TooLarge)
        return TooLarge;
    if (!picture.ok())
        return NoPicture;
    const QImage image = decodePicture(path);
    if (image.isNull())
        return NoPicture;
    if (decoded)
        *decoded = image;
    return Picture;
}

QString refusal(Verdict verdict, const QString& path, const std::function<QString(const char*)>& tr)
{
    const QString name = QFileInfo(path).fileName();
    if (verdict == TooLarge) {
        const QSize size = pictureHeader(path).size;
        return tr(tooLargeText).arg(name).arg(size.width()).arg(size.height()).arg(MaxPictureSide);
    }
    return tr(noPictureText).arg(name);
}

bool accept(const QString& path, const char* context)
{
    const Verdict verdict = judge(path);
    if (verdict == Picture)
        return true;
    UserPrompt::instance()->warning(nullptr, QString(), refusal(verdict, path, [context](const char* text) {
                                        return QCoreApplication::translate(context, text);
                                    }));
    return false;
}

bool canShip(const QString& path)
{
    return checkPicture(path).ok();
}

} // namespace ChosenPicture
