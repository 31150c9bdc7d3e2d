/*
 * Binds the Halvic widget-settings editor to the shared widget-order setting page, passing nullptr
 * as its third argument.
 */
#include "Halvic_OtherSetting.h"

#include "Halvic_OtherSettingWidget.h"

namespace Halvic {

Halvic_OtherSetting::Halvic_OtherSetting(QString path, QString pageTitle)
    : WidgetOrderSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QWidget* Halvic_OtherSetting::createEditor()
{
    return new Halvic_OtherSettingWidget;
}

} // namespace Halvic
