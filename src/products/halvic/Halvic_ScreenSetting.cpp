/*
 * Binds the Halvic wallpaper editor to the shared wallpaper setting page, along with
 * Halvic_backgroundConfigFile from HalvicFormerFiles.
 */
#include "Halvic_ScreenSetting.h"

#include "HalvicFormerFiles.h"
#include "Halvic_ScreenConfig.h"

namespace Halvic {

Halvic_ScreenSetting::Halvic_ScreenSetting(QString path, QString pageTitle)
    : WallpaperSetting(std::move(path), std::move(pageTitle), &Halvic_backgroundConfigFile)
{
}

QWidget* Halvic_ScreenSetting::createEditor()
{
    return new Halvic_ScreenConfig;
}

} // namespace Halvic
