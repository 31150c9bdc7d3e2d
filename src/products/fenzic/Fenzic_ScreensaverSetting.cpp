#include "Fenzic_ScreensaverSetting.h"

#include "FenzicFormerFiles.h"
#include "Fenzic_ScreensaverWidget.h"
#include "PageFileName.h"

#include <QGridLayout>

namespace Fenzic {

Fenzic_ScreensaverSetting::Fenzic_ScreensaverSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Fenzic_ScreensaverSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    screensaverWidget = new Fenzic_ScreensaverWidget;
    auto* layout = new QGridLayout(settingWidget);
    layout->addWidget(screensaverWidget);
    connect(screensaverWidget, &Fenzic_ScreensaverWidget::screensaverChanged, this,
            &Fenzic_ScreensaverSetting::screensaverChanged);
}

Fenzic_ScreensaverWidget* Fenzic_ScreensaverSetting::editor()
{
    if (!screensaverWidget)
        createWidget();
    return screensaverWidget;
}

void Fenzic_ScreensaverSetting::readFormerConfigFile()
{
    adoptFormerFileName(Fenzic_screensaverConfigFile, filePath);
    if (Fenzic_ScreensaverWidget* page = editor())
        page->readConfigFile(filePath);
}

void Fenzic_ScreensaverSetting::setFormerValues()
{
    if (Fenzic_ScreensaverWidget* page = editor())
        page->readConfigFile(filePath);
}

bool Fenzic_ScreensaverSetting::saveResult()
{
    Fenzic_ScreensaverWidget* page = editor();
    return page && page->writeConfigFile(filePath);
}

bool Fenzic_ScreensaverSetting::isSaved()
{
    return !screensaverWidget || screensaverWidget->getSaveFlag();
}

} // namespace Fenzic
