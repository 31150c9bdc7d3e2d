/*
 * Gives the shared language page the Esquin editor widget.
 */
#include "Esquin_MaintenanceSetting.h"

#include "Esquin_MaintenanceWidget.h"

namespace Esquin {

QWidget* Esquin_MaintenanceSetting::createEditor()
{
    return new Esquin_MaintenanceWidget;
}

} // namespace Esquin
