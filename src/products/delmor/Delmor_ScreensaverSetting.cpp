/*
 * Ties the shared screensaver settings page to the Delmor screensaver editor, made fresh on each
 * createEditor call, and to the module's screensaver file-name string.
 */
#include "Delmor_ScreensaverSetting.h"

#include "DelmorFormerFiles.h"
#include "Delmor_ScreensaverWidget.h"

namespace Delmor {

Delmor_ScreensaverSetting::Delmor_ScreensaverSetting(QString path, QString pageTitle)
    : ScreensaverSetting(std::move(path), std::move(pageTitle), &Delmor_screensaverConfigFile)
{
}

QWidget* Delmor_ScreensaverSetting::createEditor()
{
    return new Delmor_ScreensaverWidget;
}

} // namespace Delmor
