/*
 * Builds the Esquin settings pages' profiles, each one on the first call to its accessor. Each
 * accessor keeps a function-local static that an immediately invoked lambda fills in. C++ runs
 * that initialisation once, even when the first calls come from several threads, and every later
 * call returns a reference to the same object. Every QT_TRANSLATE_NOOP text is stored as its
 * English source and tagged with a context. The page that shows a text must translate it in that
 * same context. The source text is the lookup key, so editing any of these strings detaches its
 * existing translations.
 */
#include "EsquinPagesProfile.h"

#include "EsquinFormerFiles.h"

#include <QCoreApplication>

namespace EsquinPages {

const WallpaperProfile& wallpaper()
{
    // Built on the first call only; a change made to the lambda takes effect at that point, not at
    // program start.
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // In ./config, where an administrator may replace them. Picture 1 is PNG, 2 to 11 JPEG.
        for (int n = 1; n <= 11; ++n) {
            // Only picture 1 gets the png suffix. For n = 3, this gives "jpg".
            const QString suffix = n == 1 ? QStringLiteral("png") : QStringLiteral("jpg");
            // Each default pairs the full path under ./config with the bare file name. For n = 3,
            // that is "./config/Esquin_default3.jpg" and "default3.jpg".
            p.defaults << WallpaperDefault{QStringLiteral("./config/Esquin_default%1.%2").arg(n).arg(suffix),
                                           QStringLiteral("default%1.%2").arg(n).arg(suffix)};
        }
        // The same 960 by 800 size that the caption below recommends.
        p.keptSize = QSize(960, 800);
        // The caption and the filter keep the Esquin_ScreenConfig context. Whoever displays them
        // must translate them in that context.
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
        // The element names that the account file is read and written with come from the
        // outbound-proxy format.
        p.format = AccountFormat::outboundProxy();
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        // This text is stored under the Esquin_AccountWidget context, not a context of this
        // namespace.
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Esquin_AccountWidget", "SIP User ID :");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
    // Esquin takes the standard screensaver profile without changing it.
    static const ScreensaverProfile profile = ScreensaverProfile::standard();
    return profile;
}

const LanguageProfile& language()
{
    static const LanguageProfile profile = [] {
        LanguageProfile p;
        p.languages = LanguageProfile::standardLanguages();
        p.defaultLanguage = 5; // English (United States)
        // Each built-in input method pairs a translatable display name with an Android component
        // name in package/.Class form.
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Esquin_MaintenanceWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        // This stores the address of the global former-file object, not a copy of it.
        p.formerConfigFile = &Esquin_languageConfigFile;
        p.defaultConfigFile = QStringLiteral("language_config.xml");
        return p;
    }();
    return profile;
}

const WidgetOrderProfile& widgetOrder()
{
    static const WidgetOrderProfile profile = [] {
        WidgetOrderProfile p;
        // These five names and their order make up the plain widget items offered. They are tagged
        // for the Esquin_OtherSettingWidget context.
        p.plainNames = {QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "wifi"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "bluetooth"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "brightness"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "dnd"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/ESQUIN/");
        // There are three choices in each of these lists: soft keys, DTMF size and DTMF colour.
        p.softKeyTypes = {QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Both"),
                          QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Only one"),
                          QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "None")};
        p.dtmfSizes = {QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Large"),
                       QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Middle"),
                       QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Small")};
        p.dtmfColors = {QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Red"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Yellow"),
                        QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Grey")};
        p.appletTypes = {QT_TRANSLATE_NOOP("Esquin_OtherSettingWidget", "Five Setting Control applet.")};
        // The exact wording is the translation key, so it must stay as it is for existing
        // translations to apply.
        p.duplicateWarning = QT_TRANSLATE_NOOP(
            "Esquin_OtherSettingWidget",
            "Widget Setting: items should not be duplicate, change will not effect, please corrent it.");
        return p;
    }();
    return profile;
}

const TaskBarProfile& taskBar()
{
    static const TaskBarProfile profile = [] {
        TaskBarProfile p;
        // There are six task-bar choices, which equals maxButtons below.
        p.choices = {QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "Wi-Fi"),
                     QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "Bluetooth"),
                     QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "DND"),
                     QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "Voice"),
                     QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "ScreenOff"),
                     QT_TRANSLATE_NOOP("Esquin_TaskBarSettingWidget", "Disabled")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/ESQUIN/");
        p.maxButtons = 6;
        return p;
    }();
    return profile;
}

} // namespace EsquinPages
