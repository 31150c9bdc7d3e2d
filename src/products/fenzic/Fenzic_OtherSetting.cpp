#include "Fenzic_OtherSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_OtherSetting::Fenzic_OtherSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_OtherSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_OtherSetting::readFormerConfigFile() {}

void Fenzic_OtherSetting::setFormerValues() {}

bool Fenzic_OtherSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
