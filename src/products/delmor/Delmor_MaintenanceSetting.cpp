/*
 * Gives the shared language setting a Delmor language editor to show.
 */
#include "Delmor_MaintenanceSetting.h"

#include "Delmor_MaintenanceWidget.h"

namespace Delmor {

QWidget* Delmor_MaintenanceSetting::createEditor()
{
    return new Delmor_MaintenanceWidget;
}

} // namespace Delmor
