#include "Fenzic_ScreenSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_ScreenSetting::Fenzic_ScreenSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_ScreenSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_ScreenSetting::readFormerConfigFile() {}

void Fenzic_ScreenSetting::setFormerValues() {}

bool Fenzic_ScreenSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
