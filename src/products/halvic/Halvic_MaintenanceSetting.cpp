#include "Halvic_MaintenanceSetting.h"

Halvic::Halvic_MaintenanceSetting::Halvic_MaintenanceSetting(QString path, QString pageTitle)
    : HalvicPendingPage(std::move(path), std::move(pageTitle), nullptr)
{
}
