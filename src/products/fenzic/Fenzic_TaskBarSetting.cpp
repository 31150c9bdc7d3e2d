/*
 * Ties the Fenzic task bar page to its file-name slot, Fenzic_taskbarConfigFile, and gives it the
 * Fenzic task bar editor.
 */
#include "Fenzic_TaskBarSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_TaskBarSettingWidget.h"

namespace Fenzic {

Fenzic_TaskBarSetting::Fenzic_TaskBarSetting(QString path, QString pageTitle)
    : TaskBarSetting(std::move(path), std::move(pageTitle), &Fenzic_taskbarConfigFile)
{
}

QWidget* Fenzic_TaskBarSetting::createEditor()
{
    return new Fenzic_TaskBarSettingWidget;
}

} // namespace Fenzic
