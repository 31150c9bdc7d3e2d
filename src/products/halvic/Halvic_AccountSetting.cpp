#include "Halvic_AccountSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_AccountSetting::Halvic_AccountSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_accountConfigFile)
{
}
