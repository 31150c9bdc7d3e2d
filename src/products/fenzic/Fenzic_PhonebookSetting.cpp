/*
 * Gives the shared contacts page the Fenzic editor and file name.
 */
#include "Fenzic_PhonebookSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_PhonebookWidget.h"

namespace Fenzic {

// Passed by address, so later changes to the name reach the base.
Fenzic_PhonebookSetting::Fenzic_PhonebookSetting(QString path, QString pageTitle)
    : PhonebookSetting(std::move(path), std::move(pageTitle), &Fenzic_phonebookConfigFile)
{
}

QWidget* Fenzic_PhonebookSetting::createEditor()
{
    return new Fenzic_PhonebookWidget;
}

} // namespace Fenzic
