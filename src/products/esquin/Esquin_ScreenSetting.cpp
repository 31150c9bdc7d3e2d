/*
 * Gives the shared wallpaper page the Esquin editor, and the address of
 * Esquin_backgroundConfigFile as its third constructor argument.
 */
#include "Esquin_ScreenSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_ScreenConfig.h"

namespace Esquin {

Esquin_ScreenSetting::Esquin_ScreenSetting(QString path, QString pageTitle)
    : WallpaperSetting(std::move(path), std::move(pageTitle), &Esquin_backgroundConfigFile)
{
}

QWidget* Esquin_ScreenSetting::createEditor()
{
    return new Esquin_ScreenConfig;
}

} // namespace Esquin
