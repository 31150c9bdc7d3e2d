/*
 * Gives the shared task bar page the Esquin editor; the constructor passes a null third argument,
 * as the widget-order page does.
 */
#include "Esquin_TaskBarSetting.h"

#include "Esquin_TaskBarSettingWidget.h"

namespace Esquin {

Esquin_TaskBarSetting::Esquin_TaskBarSetting(QString path, QString pageTitle)
    : TaskBarSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QWidget* Esquin_TaskBarSetting::createEditor()
{
    return new Esquin_TaskBarSettingWidget;
}

} // namespace Esquin
