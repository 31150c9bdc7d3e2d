#include "Esquin_TaskBarSetting.h"

#include "Esquin_TaskBarSettingWidget.h"
#include "Log.h"

#include <QHBoxLayout>

namespace Esquin {

Esquin_TaskBarSetting::Esquin_TaskBarSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_TaskBarSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    taskBarWidget = new Esquin_TaskBarSettingWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    layout->addWidget(taskBarWidget);
}

Esquin_TaskBarSettingWidget* Esquin_TaskBarSetting::editor()
{
    if (!taskBarWidget)
        createWidget();
    return taskBarWidget;
}

void Esquin_TaskBarSetting::readFormerConfigFile()
{
    qCDebug(lcProducts) << "readFormerConfigFile!";
    if (Esquin_TaskBarSettingWidget* page = editor())
        page->readConfig(filePath);
}

void Esquin_TaskBarSetting::setFormerValues()
{
    qCDebug(lcProducts) << "setFormerValues!";
    if (Esquin_TaskBarSettingWidget* page = editor())
        page->readConfig(filePath);
}

bool Esquin_TaskBarSetting::saveResult()
{
    qCDebug(lcProducts) << "saveResult!";
    Esquin_TaskBarSettingWidget* page = editor();
    return page && page->writeConfig(filePath);
}

bool Esquin_TaskBarSetting::isSaved()
{
    qCDebug(lcProducts) << "isSaved!";
    return !taskBarWidget || taskBarWidget->isSaved();
}

QWidget* Esquin_TaskBarSetting::demoWidget()
{
    return nullptr;
}

} // namespace Esquin
