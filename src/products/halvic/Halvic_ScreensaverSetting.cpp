/*
 * Binds the Halvic screensaver editor to the shared screensaver setting page, along with
 * Halvic_screensaverConfigFile from HalvicFormerFiles.
 */
#include "Halvic_ScreensaverSetting.h"

#include "HalvicFormerFiles.h"
#include "Halvic_ScreensaverWidget.h"

namespace Halvic {

Halvic_ScreensaverSetting::Halvic_ScreensaverSetting(QString path, QString pageTitle)
    : ScreensaverSetting(std::move(path), std::move(pageTitle), &Halvic_screensaverConfigFile)
{
}

QWidget* Halvic_ScreensaverSetting::createEditor()
{
    return new Halvic_ScreensaverWidget;
}

} // namespace Halvic
