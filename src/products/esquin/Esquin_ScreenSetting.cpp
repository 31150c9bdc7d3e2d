#include "Esquin_ScreenSetting.h"

#include "EsquinFormerFiles.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Esquin {

Esquin_ScreenSetting::Esquin_ScreenSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_ScreenSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    screenConfig = new Esquin_ScreenConfig;
    layout->addWidget(screenConfig);
    connect(this, &Esquin_ScreenSetting::changeScreenCount, screenConfig,
            &Esquin_ScreenConfig::configScreenCountFromLayout);
    connect(this, &Esquin_ScreenSetting::changeHomeScreen, screenConfig,
            &Esquin_ScreenConfig::configHomeScreenFromLayout);
}

Esquin_ScreenConfig* Esquin_ScreenSetting::editor()
{
    if (!screenConfig)
        createWidget();
    return screenConfig;
}

void Esquin_ScreenSetting::readFormerConfigFile()
{
    adoptFormerFileName(Esquin_backgroundConfigFile, filePath);
    if (Esquin_ScreenConfig* page = editor())
        page->readXml(filePath);
}

void Esquin_ScreenSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Esquin_ScreenSetting: setFormerValues";
    if (Esquin_ScreenConfig* page = editor())
        page->readXml(filePath);
}

bool Esquin_ScreenSetting::saveResult()
{
    Esquin_ScreenConfig* page = editor();
    return page && page->writeXml(filePath);
}

bool Esquin_ScreenSetting::isSaved()
{
    return !screenConfig || screenConfig->getSaveFlag();
}

} // namespace Esquin
