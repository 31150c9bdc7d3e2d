#include "Fenzic_PhonebookSetting.h"

#include <QWidget>

namespace Fenzic {

Fenzic_PhonebookSetting::Fenzic_PhonebookSetting(QString path, QString pageTitle) : Setting(std::move(path), std::move(pageTitle)) {}

void Fenzic_PhonebookSetting::createWidget()
{
    if (!settingWidget)
        settingWidget = new QWidget;
}

void Fenzic_PhonebookSetting::readFormerConfigFile() {}

void Fenzic_PhonebookSetting::setFormerValues() {}

bool Fenzic_PhonebookSetting::saveResult()
{
    return true;
}

} // namespace Fenzic
