/*
 * Binds the phonebook page to phonebookConfigFile, which an opened package's menu entry fills;
 * destruction is only logged.
 */
#include "Corvad_PhonebookSetting.h"

#include "CorvadModule.h"
#include "Log.h"

namespace Corvad {

PhonebookSetting::PhonebookSetting(QString path, QString pageTitle)
    : ConfigPageSetting<PhonebookWidget>(std::move(path), std::move(pageTitle), &phonebookConfigFile)
{
}

PhonebookSetting::~PhonebookSetting()
{
    qCDebug(lcProducts) << "delete PhonebookSetting";
}

} // namespace Corvad
