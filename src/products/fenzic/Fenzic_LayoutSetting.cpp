#include "Fenzic_LayoutSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_LayoutSetting::Fenzic_LayoutSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_LayoutSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_LayoutSetting::readFormerConfigFile() {}

void Fenzic_LayoutSetting::setFormerValues() {}

bool Fenzic_LayoutSetting::saveResult()
{
    return true;
}

void Fenzic_LayoutSetting::addThirdPartyAppFinished(QString, QString, QString, QSize) {}

void Fenzic_LayoutSetting::delThirdPartyAppFinished(QString, QString, QString) {}

} // namespace Fenzic
