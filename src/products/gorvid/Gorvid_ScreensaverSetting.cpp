/*
 * Ties the Gorvid screensaver page to its former screensaver file name and builds the Gorvid
 * screensaver editor when the base asks for one.
 */
#include "Gorvid_ScreensaverSetting.h"

#include "GorvidFormerFiles.h"
#include "Gorvid_ScreensaverWidget.h"

namespace Gorvid {

Gorvid_ScreensaverSetting::Gorvid_ScreensaverSetting(QString path, QString pageTitle)
    : ScreensaverSetting(std::move(path), std::move(pageTitle), &Gorvid_screensaverConfigFile)
{
}

QWidget* Gorvid_ScreensaverSetting::createEditor()
{
    return new Gorvid_ScreensaverWidget;
}

} // namespace Gorvid
