/*
 * Builds the contacts page over GorvidFileSetting, handing it Gorvid_phonebookConfigFile, and
 * makes a Gorvid_PhonebookWidget as its editor.
 */
#include "Gorvid_PhonebookSetting.h"

#include "GorvidFormerFiles.h"

namespace Gorvid {

Gorvid_PhonebookSetting::Gorvid_PhonebookSetting(QString path, QString pageTitle)
    : GorvidFileSetting(std::move(path), std::move(pageTitle), &Gorvid_phonebookConfigFile)
{
}

QWidget* Gorvid_PhonebookSetting::createEditor()
{
    return new Gorvid_PhonebookWidget;
}

} // namespace Gorvid
