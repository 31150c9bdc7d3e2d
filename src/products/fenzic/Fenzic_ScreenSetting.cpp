#include "Fenzic_ScreenSetting.h"

#include "FenzicFormerFiles.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace Fenzic {

Fenzic_ScreenSetting::Fenzic_ScreenSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_ScreenSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    auto* layout = new QHBoxLayout(settingWidget);
    screenConfig = new Fenzic_ScreenConfig;
    layout->addWidget(screenConfig);
    connect(this, &Fenzic_ScreenSetting::changeScreenCount, screenConfig,
            &Fenzic_ScreenConfig::configScreenCountFromLayout);
    connect(this, &Fenzic_ScreenSetting::changeHomeScreen, screenConfig,
            &Fenzic_ScreenConfig::configHomeScreenFromLayout);
}

Fenzic_ScreenConfig* Fenzic_ScreenSetting::editor()
{
    if (!screenConfig)
        createWidget();
    return screenConfig;
}

void Fenzic_ScreenSetting::readFormerConfigFile()
{
    adoptFormerFileName(Fenzic_backgroundConfigFile, filePath);
    if (Fenzic_ScreenConfig* page = editor())
        page->readXml(filePath);
}

void Fenzic_ScreenSetting::setFormerValues()
{
    qCDebug(lcProducts) << "Fenzic_ScreenSetting: setFormerValues";
    if (Fenzic_ScreenConfig* page = editor())
        page->readXml(filePath);
}

bool Fenzic_ScreenSetting::saveResult()
{
    Fenzic_ScreenConfig* page = editor();
    return page && page->writeXml(filePath);
}

bool Fenzic_ScreenSetting::isSaved()
{
    return !screenConfig || screenConfig->getSaveFlag();
}

} // namespace Fenzic
