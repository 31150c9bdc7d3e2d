/*
 * Supplies the Halvic language and keyboard editor to the shared language setting page.
 */
#include "Halvic_MaintenanceSetting.h"

#include "Halvic_MaintenanceWidget.h"

namespace Halvic {

QWidget* Halvic_MaintenanceSetting::createEditor()
{
    return new Halvic_MaintenanceWidget;
}

} // namespace Halvic
