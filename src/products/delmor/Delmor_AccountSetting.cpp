/*
 * Binds the Delmor account page to Delmor's former account file and hands the shared page a Delmor
 * account editor.
 */
#include "Delmor_AccountSetting.h"

#include "DelmorFormerFiles.h"
#include "Delmor_AccountWidget.h"

namespace Delmor {

Delmor_AccountSetting::Delmor_AccountSetting(QString path, QString pageTitle)
    : AccountSetting(std::move(path), std::move(pageTitle), &Delmor_accountConfigFile)
{
}

QWidget* Delmor_AccountSetting::createEditor()
{
    return new Delmor_AccountWidget;
}

} // namespace Delmor
