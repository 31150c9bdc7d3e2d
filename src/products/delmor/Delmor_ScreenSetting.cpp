/*
 * Ties the shared wallpaper settings page to a new Delmor wallpaper editor and the module's
 * background file-name string.
 */
#include "Delmor_ScreenSetting.h"

#include "DelmorFormerFiles.h"
#include "Delmor_ScreenConfig.h"

namespace Delmor {

Delmor_ScreenSetting::Delmor_ScreenSetting(QString path, QString pageTitle)
    : WallpaperSetting(std::move(path), std::move(pageTitle), &Delmor_backgroundConfigFile)
{
}

QWidget* Delmor_ScreenSetting::createEditor()
{
    return new Delmor_ScreenConfig;
}

} // namespace Delmor
