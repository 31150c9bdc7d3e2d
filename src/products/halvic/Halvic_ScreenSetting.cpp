#include "Halvic_ScreenSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_ScreenSetting::Halvic_ScreenSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_backgroundConfigFile)
{
}
