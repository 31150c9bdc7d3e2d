#include "Halvic_TaskBarSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_TaskBarSetting::Halvic_TaskBarSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_taskbarConfigFile)
{
}
