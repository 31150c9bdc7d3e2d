#include "Fenzic_MaintenanceSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_MaintenanceSetting::Fenzic_MaintenanceSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_MaintenanceSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_MaintenanceSetting::readFormerConfigFile() {}

void Fenzic_MaintenanceSetting::setFormerValues() {}

bool Fenzic_MaintenanceSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
