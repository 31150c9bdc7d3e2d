#include "Esquin_ScreensaverSetting.h"

#include "EsquinFormerFiles.h"
#include "Esquin_ScreensaverWidget.h"
#include "PageFileName.h"

#include <QGridLayout>

namespace Esquin {

Esquin_ScreensaverSetting::Esquin_ScreensaverSetting(QString path, QString pageTitle)
    : Setting(std::move(path), std::move(pageTitle))
{
}

void Esquin_ScreensaverSetting::createWidget()
{
    if (settingWidget)
        return;
    settingWidget = new QWidget;
    screensaverWidget = new Esquin_ScreensaverWidget;
    auto* layout = new QGridLayout(settingWidget);
    layout->addWidget(screensaverWidget);
    connect(screensaverWidget, &Esquin_ScreensaverWidget::screensaverChanged, this,
            &Esquin_ScreensaverSetting::screensaverChanged);
}

Esquin_ScreensaverWidget* Esquin_ScreensaverSetting::editor()
{
    if (!screensaverWidget)
        createWidget();
    return screensaverWidget;
}

void Esquin_ScreensaverSetting::readFormerConfigFile()
{
    adoptFormerFileName(Esquin_screensaverConfigFile, filePath);
    if (Esquin_ScreensaverWidget* page = editor())
        page->readConfigFile(filePath);
}

void Esquin_ScreensaverSetting::setFormerValues()
{
    if (Esquin_ScreensaverWidget* page = editor())
        page->readConfigFile(filePath);
}

bool Esquin_ScreensaverSetting::saveResult()
{
    Esquin_ScreensaverWidget* page = editor();
    return page && page->writeConfigFile(filePath);
}

bool Esquin_ScreensaverSetting::isSaved()
{
    return !screensaverWidget || screensaverWidget->getSaveFlag();
}

} // namespace Esquin
