/*
 * Out-of-line destructor of the maintenance page, which logs its deletion.
 */
#include "Askel_MaintenanceSetting.h"

#include "Log.h"

namespace Askel {

Askel_MaintenanceSetting::~Askel_MaintenanceSetting()
{
    qCDebug(lcProducts) << "delete Askel_MaintenanceSetting";
}

} // namespace Askel
