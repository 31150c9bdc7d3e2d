#include "Fenzic_ScreensaverSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_ScreensaverSetting::Fenzic_ScreensaverSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_ScreensaverSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_ScreensaverSetting::readFormerConfigFile() {}

void Fenzic_ScreensaverSetting::setFormerValues() {}

bool Fenzic_ScreensaverSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
