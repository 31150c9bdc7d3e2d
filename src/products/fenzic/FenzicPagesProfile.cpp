/*
 * Builds the Fenzic data for the shared settings pages. Each table is made once, on first call,
 * through a function-local static, and is returned by reference. The tables cover wallpaper
 * defaults, languages and input methods, widget-order and task-bar choices, the screensaver's
 * standard profile and the account icon. Shown texts stay English source texts, marked for each
 * page class's translation context. The language profile points at the module-wide language file
 * name instead of copying it.
 */
#include "FenzicPagesProfile.h"

#include "FenzicFormerFiles.h"

#include <QCoreApplication>

namespace FenzicPages {

const WallpaperProfile& wallpaper()
{
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // In ./config, where an administrator may replace them. Picture 1 and 13 to 16 are PNG, 2 to 12 JPEG.
        for (int n = 1; n <= 16; ++n) {
            // Trace: n = 1 gives ./config/Fenzic_default1.png paired with default1.png, and n = 7
            // gives ./config/Fenzic_default7.jpg with default7.jpg.
            const QString suffix = (n == 1 || n >= 13) ? QStringLiteral("png") : QStringLiteral("jpg");
            p.defaults << WallpaperDefault{QStringLiteral("./config/Fenzic_default%1.%2").arg(n).arg(suffix),
                                           QStringLiteral("default%1.%2").arg(n).arg(suffix)};
        }
        // The same 1920 by 1080 that the chooser caption recommends.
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
    static const ScreensaverProfile profile = ScreensaverProfile::standard();
    return profile;
}

const LanguageProfile& language()
{
    static const LanguageProfile profile = [] {
        LanguageProfile p;
        p.languages = LanguageProfile::standardLanguages();
        p.defaultLanguage = 5; // English (United States)
        // Each pair is a shown name and an Android component: the package, then the class after
        // the slash.
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Fenzic_MaintenanceWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        // A pointer, so the page reads whatever name the last opened package left, even though
        // this profile was built earlier.
        p.formerConfigFile = &Fenzic_languageConfigFile;
        p.defaultConfigFile = QStringLiteral("language_config.xml");
        return p;
    }();
    return profile;
}

const WidgetOrderProfile& widgetOrder()
{
    static const WidgetOrderProfile profile = [] {
        WidgetOrderProfile p;
        p.plainNames = {QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "wifi"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "bluetooth"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "brightness"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "dnd"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/FENZIC/");
        // These are in the reverse order of the layout profile's soft-key list, so an index names
        // a different choice in each list, except for the middle one.
        p.softKeyTypes = {QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Both"),
                          QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Only one"),
                          QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "None")};
        p.dtmfSizes = {QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Large"),
                       QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Middle"),
                       QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Small")};
        p.dtmfColors = {QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Red"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Yellow"),
                        QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Grey")};
        p.appletTypes = {QT_TRANSLATE_NOOP("Fenzic_OtherSettingWidget", "Five Setting Control applet.")};
        return p;
    }();
    return profile;
}

const TaskBarProfile& taskBar()
{
    static const TaskBarProfile profile = [] {
        TaskBarProfile p;
        p.choices = {QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "Wi-Fi"),
                     QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "Bluetooth"),
                     QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "DND"),
                     QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "Voice"),
                     QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "ScreenOff"),
                     QT_TRANSLATE_NOOP("Fenzic_TaskBarSettingWidget", "Disabled")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/FENZIC/");
        // Six, matching the six choices listed, Disabled included.
        p.maxButtons = 6;
        return p;
    }();
    return profile;
}

} // namespace FenzicPages
