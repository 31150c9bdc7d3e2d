#include "Halvic_LayoutSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_LayoutSetting::Halvic_LayoutSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_layoutConfigFile)
{
}

void Halvic::Halvic_LayoutSetting::addThirdPartyAppFinished(QString, QString, QString, QSize) {}

void Halvic::Halvic_LayoutSetting::delThirdPartyAppFinished(QString, QString, QString) {}
