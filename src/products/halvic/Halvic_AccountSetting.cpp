/*
 * The Halvic account page is the shared AccountSetting, given Halvic's former account file name
 * and a Halvic_AccountWidget as its editor.
 */
#include "Halvic_AccountSetting.h"

#include "HalvicFormerFiles.h"
#include "Halvic_AccountWidget.h"

namespace Halvic {

Halvic_AccountSetting::Halvic_AccountSetting(QString path, QString pageTitle)
    : AccountSetting(std::move(path), std::move(pageTitle), &Halvic_accountConfigFile)
{
}

QWidget* Halvic_AccountSetting::createEditor()
{
    return new Halvic_AccountWidget;
}

} // namespace Halvic
