#include "FenzicPagesProfile.h"

#include "FenzicFormerFiles.h"

#include <QCoreApplication>

namespace FenzicPages {

const WallpaperProfile& wallpaper()
{
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // Picture 1 and 13 to 16 are PNG, 2 to 12 JPEG.
        for (int n = 1; n <= 16; ++n) {
            const QString suffix = (n == 1 || n >= 13) ? QStringLiteral("png") : QStringLiteral("jpg");
            p.defaults << WallpaperDefault{
                QStringLiteral(":/wallpaper/Fenzic_default%1.%2").arg(n).arg(suffix),
                QStringLiteral("default%1.%2").arg(n).arg(suffix)};
        }
        p.keptSize = QSize(1920, 1080);
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Fenzic_ScreenConfig",
            "Select an image. Recommended dimension: 1920*1080. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        return p;
    }();
    return profile;
}

const AccountProfile& account()
{
    // The ten-element file with every field on the page.
    static const AccountProfile profile = [] {
        AccountProfile p;
        p.iconPath = QStringLiteral(":/menuicon/Fenzic_account.png");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
    static const ScreensaverProfile profile = [] {
        ScreensaverProfile p = ScreensaverProfile::standard();
        return p;
    }();
    return profile;
}

const LanguageProfile& language()
{
    static const LanguageProfile profile = [] {
        LanguageProfile p;
        p.languages = LanguageProfile::standardLanguages();
        p.defaultLanguage = 5; // English (United States)
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        p.formerConfigFile = &Fenzic_languageConfigFile;
        p.defaultConfigFile = QStringLiteral("language_config.xml");
        return p;
    }();
    return profile;
}

const WidgetOrderProfile& widgetOrder()
{
#define WO(text) QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", text)
    static const WidgetOrderProfile profile = [] {
        WidgetOrderProfile p;
        p.plainNames = {WO("wifi"), WO("bluetooth"), WO("brightness"), WO("dnd"), WO("lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/FENZIC/");
        p.softKeyTypes = {WO("Both"), WO("Only one"), WO("None")};
        p.dtmfSizes = {WO("Large"), WO("Middle"), WO("Small")};
        p.dtmfColors = {WO("Red"), WO("Yellow"), WO("Grey")};
        p.appletTypes = {WO("Five Setting Control applet.")};
        return p;
    }();
#undef WO
    return profile;
}

const TaskBarProfile& taskBar()
{
#define TB(text) QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", text)
    static const TaskBarProfile profile = [] {
        TaskBarProfile p;
        p.choices = {TB("Wi-Fi"), TB("Bluetooth"), TB("DND"), TB("Voice"), TB("ScreenOff"), TB("Disabled")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/FENZIC/");
        p.maxButtons = 6;
        return p;
    }();
#undef TB
    return profile;
}

} // namespace FenzicPages
