#include "Halvic_ScreensaverSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_ScreensaverSetting::Halvic_ScreensaverSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_screensaverConfigFile)
{
}
