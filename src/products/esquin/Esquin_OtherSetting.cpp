/*
 * Gives the shared widget-order page the Esquin editor, built without a parent when asked.
 */
#include "Esquin_OtherSetting.h"

#include "Esquin_OtherSettingWidget.h"

namespace Esquin {

Esquin_OtherSetting::Esquin_OtherSetting(QString path, QString pageTitle)
    : WidgetOrderSetting(std::move(path), std::move(pageTitle), nullptr)
{
}

QWidget* Esquin_OtherSetting::createEditor()
{
    return new Esquin_OtherSettingWidget;
}

} // namespace Esquin
