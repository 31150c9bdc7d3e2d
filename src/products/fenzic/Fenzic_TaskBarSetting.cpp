#include "Fenzic_TaskBarSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_TaskBarSettingWidget.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Fenzic {

Fenzic_TaskBarSetting::Fenzic_TaskBarSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_TaskBarSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    taskBarWidget = new Fenzic_TaskBarSettingWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    layout->addWidget(taskBarWidget);
}

Fenzic_TaskBarSettingWidget* Fenzic_TaskBarSetting::editor()
{
    if (!taskBarWidget)
        createWidget();
    return taskBarWidget;
}

void Fenzic_TaskBarSetting::readFormerConfigFile()
{
    qCDebug(lcProducts) << "readFormerConfigFile!";
    adoptFormerFileName(Fenzic_taskbarConfigFile, filePath);
    if (Fenzic_TaskBarSettingWidget* page = editor())
        page->readConfig(filePath);
}

void Fenzic_TaskBarSetting::setFormerValues()
{
    qCDebug(lcProducts) << "setFormerValues!";
    if (Fenzic_TaskBarSettingWidget* page = editor())
        page->readConfig(filePath);
}

bool Fenzic_TaskBarSetting::saveResult()
{
    qCDebug(lcProducts) << "saveResult!";
    Fenzic_TaskBarSettingWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Fenzic_TaskBarSetting::isSaved()
{
    qCDebug(lcProducts) << "isSaved!";
    return !taskBarWidget || taskBarWidget->isSaved();
}

QWidget* Fenzic_TaskBarSetting::demoWidget()
{
    return nullptr;
}

} // namespace Fenzic
