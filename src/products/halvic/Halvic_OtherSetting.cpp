#include "Halvic_OtherSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_OtherSetting::Halvic_OtherSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_fivewidgetorderConfigFile)
{
}
