#pragma once
// The Askel maintenance page (maintenance.xml, with language_config.xml
// beside it): Askel_MaintenanceWidget in its tab.

#include "AskelWidgetPage.h"
#include "Askel_MaintenanceWidget.h"

namespace Askel {

using MaintenancePageBase =
    AskelWidgetPage<Askel_MaintenanceWidget, &Askel_MaintenanceWidget::readMaintenanceFile,
                    &Askel_MaintenanceWidget::writeMaintenanceFile>;

class Askel_MaintenanceSetting : public MaintenancePageBase
{
    Q_OBJECT
public:
    using MaintenancePageBase::MaintenancePageBase;
    ~Askel_MaintenanceSetting() override;

    Askel_MaintenanceWidget* maintenanceWidget() { return pageWidget(); }
};

} // namespace Askel
