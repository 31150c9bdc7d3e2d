#include "Halvic_PhonebookSetting.h"

#include "HalvicFormerFiles.h"

Halvic::Halvic_PhonebookSetting::Halvic_PhonebookSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), &Halvic_phonebookConfigFile)
{
}
