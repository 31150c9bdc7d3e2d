/*
 * Binds the account page to accountConfigFile, where an opened package's name for it is kept;
 * destruction is only logged.
 */
#include "Corvad_AccountSetting.h"

#include "CorvadModule.h"
#include "Log.h"

namespace Corvad {

AccountSetting::AccountSetting(QString path, QString pageTitle)
    : PageSetting(std::move(path), std::move(pageTitle), &accountConfigFile)
{
}

AccountSetting::~AccountSetting()
{
    qCDebug(lcProducts) << "delete AccountSetting";
}

} // namespace Corvad
