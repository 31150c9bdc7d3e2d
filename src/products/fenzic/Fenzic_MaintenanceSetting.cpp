#include "Fenzic_MaintenanceSetting.h"

#include "Fenzic_MaintenanceWidget.h"

namespace Fenzic {

Fenzic_MaintenanceSetting::Fenzic_MaintenanceSetting(QString path, QString pageTitle)
    : LanguageSetting(std::move(path), std::move(pageTitle))
{
}

QWidget* Fenzic_MaintenanceSetting::createEditor()
{
    return new Fenzic_MaintenanceWidget;
}

} // namespace Fenzic
