/*
 * Binds the call page to callConfigFile, the name an opened package gives it.
 */
#include "Corvad_CallSetting.h"

#include "CorvadModule.h"

namespace Corvad {

CallSetting::CallSetting(QString path, QString pageTitle)
    : ConfigPageSetting(std::move(path), std::move(pageTitle), &callConfigFile)
{
}

} // namespace Corvad
