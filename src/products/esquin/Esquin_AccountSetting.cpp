/*
 * Binds the shared account page to Esquin's former account file and makes Esquin_AccountWidget its
 * editor.
 */
#include "Esquin_AccountSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_AccountWidget.h"

namespace Esquin {

Esquin_AccountSetting::Esquin_AccountSetting(QString path, QString pageTitle)
    : AccountSetting(std::move(path), std::move(pageTitle), &Esquin_accountConfigFile)
{
}

QWidget* Esquin_AccountSetting::createEditor()
{
    return new Esquin_AccountWidget;
}

} // namespace Esquin
