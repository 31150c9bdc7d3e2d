/*
 * Binds the Halvic task bar editor to the shared task bar setting page, passing nullptr as its
 * third argument.
 */
#include "Halvic_TaskBarSetting.h"

#include "Halvic_TaskBarSettingWidget.h"

namespace Halvic {

Halvic_TaskBarSetting::Halvic_TaskBarSetting(QString path, QString pageTitle)
    : TaskBarSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QWidget* Halvic_TaskBarSetting::createEditor()
{
    return new Halvic_TaskBarSettingWidget;
}

} // namespace Halvic
