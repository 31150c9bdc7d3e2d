/*
 * Binds the Halvic contacts editor to the shared contacts setting page, along with
 * Halvic_phonebookConfigFile from HalvicFormerFiles.
 */
#include "Halvic_PhonebookSetting.h"

#include "HalvicFormerFiles.h"
#include "Halvic_PhonebookWidget.h"

namespace Halvic {

Halvic_PhonebookSetting::Halvic_PhonebookSetting(QString path, QString pageTitle)
    : PhonebookSetting(std::move(path), std::move(pageTitle), &Halvic_phonebookConfigFile)
{
}

QWidget* Halvic_PhonebookSetting::createEditor()
{
    return new Halvic_PhonebookWidget;
}

} // namespace Halvic
