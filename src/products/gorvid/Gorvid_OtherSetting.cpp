/*
 * Binds the firmware page to Gorvid_otherConfigFile through GorvidFileSetting and makes a new
 * Gorvid_OtherSettingWidget as its editor.
 */
#include "Gorvid_OtherSetting.h"

#include "GorvidFormerFiles.h"

namespace Gorvid {

Gorvid_OtherSetting::Gorvid_OtherSetting(QString path, QString pageTitle)
    : GorvidFileSetting(std::move(path), std::move(pageTitle), &Gorvid_otherConfigFile)
{
}

QWidget* Gorvid_OtherSetting::createEditor()
{
    return new Gorvid_OtherSettingWidget;
}

} // namespace Gorvid
