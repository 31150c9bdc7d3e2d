/*
 * Gives the shared language page its Fenzic editor widget.
 */
#include "Fenzic_MaintenanceSetting.h"

#include "Fenzic_MaintenanceWidget.h"

namespace Fenzic {

QWidget* Fenzic_MaintenanceSetting::createEditor()
{
    return new Fenzic_MaintenanceWidget;
}

} // namespace Fenzic
