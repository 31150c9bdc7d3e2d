#include "EsquinPagesProfile.h"

#include "EsquinFormerFiles.h"

#include <QCoreApplication>

namespace EsquinPages {

const WallpaperProfile& wallpaper()
{
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // Picture 1 is PNG, 2 to 11 JPEG.
        for (int n = 1; n <= 11; ++n) {
            const QString suffix = n == 1 ? QStringLiteral("png") : QStringLiteral("jpg");
            p.defaults << WallpaperDefault{
                QStringLiteral(":/wallpaper/Esquin_default%1.%2").arg(n).arg(suffix),
                QStringLiteral("default%1.%2").arg(n).arg(suffix)};
        }
        p.keptSize = QSize(960, 800);
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Esquin_ScreenConfig",
            "Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        return p;
    }();
    return profile;
}

const AccountProfile& account()
{
    static const AccountProfile profile = [] {
        AccountProfile p;
        p.iconPath = QStringLiteral(":/menuicon/Esquin_account.png");
        p.format = AccountFormat::outboundProxy();
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Esquin_AccountWidget", "SIP User ID :");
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
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        p.formerConfigFile = &Esquin_languageConfigFile;
        p.defaultConfigFile = QStringLiteral("language_config.xml");
        return p;
    }();
    return profile;
}

const WidgetOrderProfile& widgetOrder()
{
#define WO(text) QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", text)
    static const WidgetOrderProfile profile = [] {
        WidgetOrderProfile p;
        p.plainNames = {WO("wifi"), WO("bluetooth"), WO("brightness"), WO("dnd"), WO("lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/ESQUIN/");
        p.softKeyTypes = {WO("Both"), WO("Only one"), WO("None")};
        p.dtmfSizes = {WO("Large"), WO("Middle"), WO("Small")};
        p.dtmfColors = {WO("Red"), WO("Yellow"), WO("Grey")};
        p.appletTypes = {WO("Five Setting Control applet.")};
        p.duplicateWarning =
            WO("Widget Setting: items should not be duplicate, change will not effect, please corrent it.");
        return p;
    }();
#undef WO
    return profile;
}

const TaskBarProfile& taskBar()
{
#define TB(text) QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", text)
    static const TaskBarProfile profile = [] {
        TaskBarProfile p;
        p.choices = {TB("Wi-Fi"), TB("Bluetooth"), TB("DND"), TB("Voice"), TB("ScreenOff"), TB("Disabled")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/ESQUIN/");
        p.maxButtons = 6;
        return p;
    }();
#undef TB
    return profile;
}

} // namespace EsquinPages
