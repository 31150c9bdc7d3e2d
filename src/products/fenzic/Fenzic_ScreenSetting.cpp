/*
 * Gives the shared wallpaper page the Fenzic editor and file name.
 */
#include "Fenzic_ScreenSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_ScreenConfig.h"

namespace Fenzic {

// Passed by address, so later renames reach the base.
Fenzic_ScreenSetting::Fenzic_ScreenSetting(QString path, QString pageTitle)
    : WallpaperSetting(std::move(path), std::move(pageTitle), &Fenzic_backgroundConfigFile)
{
}

QWidget* Fenzic_ScreenSetting::createEditor()
{
    return new Fenzic_ScreenConfig;
}

} // namespace Fenzic
