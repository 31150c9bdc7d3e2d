#include "Askel_ScreenDisplaySetting.h"

#include "Log.h"

namespace Askel {

Askel_ScreenDisplaySetting::~Askel_ScreenDisplaySetting()
{
    qCDebug(lcProducts) << "delete Askel_ScreenDisplaySetting";
}

} // namespace Askel
