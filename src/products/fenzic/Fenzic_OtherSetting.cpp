/*
 * Binds the Fenzic widget-order page to its Fenzic_OtherSettingWidget editor.
 */
#include "Fenzic_OtherSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_OtherSettingWidget.h"

namespace Fenzic {

// Passing the address lets the base read the file name as it stands later, not only now.
Fenzic_OtherSetting::Fenzic_OtherSetting(QString path, QString pageTitle)
    : WidgetOrderSetting(std::move(path), std::move(pageTitle), &Fenzic_fivewidgetorderConfigFile)
{
}

QWidget* Fenzic_OtherSetting::createEditor()
{
    return new Fenzic_OtherSettingWidget;
}

} // namespace Fenzic
