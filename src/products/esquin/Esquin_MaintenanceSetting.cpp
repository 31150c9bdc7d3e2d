#include "Esquin_MaintenanceSetting.h"

#include "Esquin_MaintenanceWidget.h"

namespace Esquin {

Esquin_MaintenanceSetting::Esquin_MaintenanceSetting(QString path, QString pageTitle)
    : LanguageSetting(std::move(path), std::move(pageTitle))
{
}

QWidget* Esquin_MaintenanceSetting::createEditor()
{
    return new Esquin_MaintenanceWidget;
}

} // namespace Esquin
