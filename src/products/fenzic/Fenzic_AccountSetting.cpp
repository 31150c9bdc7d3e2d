/*
 * Ties the shared account page to Fenzic: the page reads the module-wide account file name by
 * pointer and edits through a Fenzic_AccountWidget.
 */
#include "Fenzic_AccountSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_AccountWidget.h"

namespace Fenzic {

Fenzic_AccountSetting::Fenzic_AccountSetting(QString path, QString pageTitle)
    : AccountSetting(std::move(path), std::move(pageTitle), &Fenzic_accountConfigFile)
{
}

QWidget* Fenzic_AccountSetting::createEditor()
{
    return new Fenzic_AccountWidget;
}

} // namespace Fenzic
