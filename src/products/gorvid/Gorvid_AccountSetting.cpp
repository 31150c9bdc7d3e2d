/*
 * Ties the shared account setting to the address of Gorvid's module-wide account file name and
 * makes Gorvid_AccountWidget its editor.
 */
#include "Gorvid_AccountSetting.h"

#include "GorvidFormerFiles.h"
#include "Gorvid_AccountWidget.h"

namespace Gorvid {

Gorvid_AccountSetting::Gorvid_AccountSetting(QString path, QString pageTitle)
    : AccountSetting(std::move(path), std::move(pageTitle), &Gorvid_accountConfigFile)
{
}

QWidget* Gorvid_AccountSetting::createEditor()
{
    return new Gorvid_AccountWidget;
}

} // namespace Gorvid
