/*
 * Gives the shared screensaver page the Esquin editor, and the address of
 * Esquin_screensaverConfigFile as its third constructor argument.
 */
#include "Esquin_ScreensaverSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_ScreensaverWidget.h"

namespace Esquin {

Esquin_ScreensaverSetting::Esquin_ScreensaverSetting(QString path, QString pageTitle)
    : ScreensaverSetting(std::move(path), std::move(pageTitle), &Esquin_screensaverConfigFile)
{
}

QWidget* Esquin_ScreensaverSetting::createEditor()
{
    return new Esquin_ScreensaverWidget;
}

} // namespace Esquin
