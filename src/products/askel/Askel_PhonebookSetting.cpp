/*
 * Holds only the contacts page's destructor, which logs the deletion.
 */
#include "Askel_PhonebookSetting.h"

#include "Log.h"

namespace Askel {

Askel_PhonebookSetting::~Askel_PhonebookSetting()
{
    qCDebug(lcProducts) << "delete Askel_PhonebookSetting";
}

} // namespace Askel
