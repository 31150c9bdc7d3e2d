#include "Fenzic_TaskBarSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_TaskBarSetting::Fenzic_TaskBarSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_TaskBarSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_TaskBarSetting::readFormerConfigFile() {}

void Fenzic_TaskBarSetting::setFormerValues() {}

bool Fenzic_TaskBarSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
