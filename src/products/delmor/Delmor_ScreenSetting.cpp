#include "Delmor_ScreenSetting.h"

#include "Delmor_ScreenConfig.h"

namespace Delmor {

Delmor_ScreenSetting::Delmor_ScreenSetting(QString path, QString pageTitle, QString* formerName)
    : WallpaperSetting(std::move(path), std::move(pageTitle), formerName)
{
}

QWidget* Delmor_ScreenSetting::createEditor()
{
    return new Delmor_ScreenConfig;
}

} // namespace Delmor
