#include "Fenzic_AccountSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_AccountSetting::Fenzic_AccountSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_AccountSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_AccountSetting::readFormerConfigFile() {}

void Fenzic_AccountSetting::setFormerValues() {}

bool Fenzic_AccountSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
