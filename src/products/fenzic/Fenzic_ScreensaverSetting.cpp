/*
 * Gives the shared screensaver page the Fenzic editor and file name.
 */
#include "Fenzic_ScreensaverSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_ScreensaverWidget.h"

namespace Fenzic {

// Passed by address, so the base reads the name as it stands when used.
Fenzic_ScreensaverSetting::Fenzic_ScreensaverSetting(QString path, QString pageTitle)
    : ScreensaverSetting(std::move(path), std::move(pageTitle), &Fenzic_screensaverConfigFile)
{
}

QWidget* Fenzic_ScreensaverSetting::createEditor()
{
    return new Fenzic_ScreensaverWidget;
}

} // namespace Fenzic
