#include "Fenzic_ScreenSetting.h"

#include "FenzicFormerFiles.h"
#include "FenzicPagesProfile.h"
#include "Log.h"
#include "PageFileName.h"

#include <QHBoxLayout>

namespace {
// Texts of the shared wallpaper page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "UP"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "DOWN"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Choose"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Disable change paper:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "yes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Right click to delete"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "The default picture should not be removed."),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Ok"),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Cancel"),
    QT_TRANSLATE_NOOP(
        "Fenzic_ScreenConfig",
        "Whether you want to permanently delete the pictures? This operation will not be restored."),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig",
                      "The picture has been processed and the actual effect may displays "
                      "differently from the original one."),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig",
                      "Please select the recommended size of the picture as if possible."),
    QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "OK"),
};
} // namespace

Fenzic_ScreenConfig::Fenzic_ScreenConfig(QWidget* parent)
    : WallpaperPage(FenzicPages::wallpaper(), staticMetaObject.className(), parent)
{
}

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
