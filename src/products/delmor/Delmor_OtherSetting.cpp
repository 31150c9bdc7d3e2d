/*
 * Binds the Delmor widget-order page to Delmor's former widget-order file and gives it a Delmor
 * widget-order editor.
 */
#include "Delmor_OtherSetting.h"

#include "DelmorFormerFiles.h"
#include "Delmor_OtherSettingWidget.h"

namespace Delmor {

Delmor_OtherSetting::Delmor_OtherSetting(QString path, QString pageTitle)
    : WidgetOrderSetting(std::move(path), std::move(pageTitle), &Delmor_fivewidgetorderConfigFile)
{
}

QWidget* Delmor_OtherSetting::createEditor()
{
    return new Delmor_OtherSettingWidget;
}

} // namespace Delmor
