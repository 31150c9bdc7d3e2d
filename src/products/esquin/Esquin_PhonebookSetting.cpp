/*
 * Gives the shared contacts page the Esquin editor, and the address of Esquin_phonebookConfigFile
 * as its third constructor argument.
 */
#include "Esquin_PhonebookSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_PhonebookWidget.h"

namespace Esquin {

Esquin_PhonebookSetting::Esquin_PhonebookSetting(QString path, QString pageTitle)
    : PhonebookSetting(std::move(path), std::move(pageTitle), &Esquin_phonebookConfigFile)
{
}

QWidget* Esquin_PhonebookSetting::createEditor()
{
    return new Esquin_PhonebookWidget;
}

} // namespace Esquin
