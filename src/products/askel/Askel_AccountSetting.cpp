/*
 * Defines only the account page's destructor, which traces its teardown.
 */
#include "Askel_AccountSetting.h"

#include "Log.h"

namespace Askel {

Askel_AccountSetting::~Askel_AccountSetting()
{
    qCDebug(lcProducts) << "delete Askel_AccountSetting";
}

} // namespace Askel
