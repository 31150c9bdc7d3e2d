/*
 * Ties the Gorvid wallpaper page to its former background file name and builds the Gorvid
 * wallpaper editor when the base asks.
 */
#include "Gorvid_ScreenSetting.h"

#include "GorvidFormerFiles.h"
#include "Gorvid_ScreenConfig.h"

namespace Gorvid {

Gorvid_ScreenSetting::Gorvid_ScreenSetting(QString path, QString pageTitle)
    : WallpaperSetting(std::move(path), std::move(pageTitle), &Gorvid_backgroundConfigFile)
{
}

QWidget* Gorvid_ScreenSetting::createEditor()
{
    return new Gorvid_ScreenConfig;
}

} // namespace Gorvid
