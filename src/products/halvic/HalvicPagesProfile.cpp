/*
 * Builds each Halvic settings page's profile, one function per page. Each function returns a
 * reference to a function-local static, filled by an immediately invoked lambda on its first call
 * and shared by every later caller. Texts are marked with QT_TRANSLATE_NOOP, which only records
 * them for the translation tools under the named context. Translation happens where a text is
 * shown, in that same context, so the context strings here must match the classes that show them.
 */
#include "HalvicPagesProfile.h"

#include <QCoreApplication>

namespace HalvicPages {

const WallpaperProfile& wallpaper()
{
    // C++ initialises a function-local static once, even when the first calls are concurrent, so
    // every page gets the same profile object.
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // In ./config, where an administrator may replace it.
        p.defaults << WallpaperDefault{QStringLiteral("./config/Halvic_default1.png"),
                                       QStringLiteral("default1.png")};
        // keptSize and the caption's 960*800 name the same size, so change them together.
        p.keptSize = QSize(960, 800);
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Halvic_ScreenConfig",
            "Select an image. Recommended dimension: 960*800. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Halvic_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        return p;
    }();
    return profile;
}

const AccountProfile& account()
{
    static const AccountProfile profile = [] {
        AccountProfile p;
        p.iconPath = QStringLiteral(":/menuicon/Halvic_account.png");
        // The element names of the account file come from the shared outboundProxy() format.
        p.format = AccountFormat::outboundProxy();
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        // Replaces the user ID label text, in the Halvic_AccountWidget context.
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Halvic_AccountWidget", "SIP User ID :");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
    static const ScreensaverProfile profile = [] {
        // Starts from the shared standard profile and overrides only orientation, so every other
        // field follows any change to standard().
        ScreensaverProfile p = ScreensaverProfile::standard();
        p.orientation = false;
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
        // Each pair is a translatable display name and the Android component name
        // ("package/.Class") of a built-in input method.
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Halvic_MaintenanceWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        // The page always works on language_config.xml; no package renames it.
        p.formerConfigFile = nullptr;
        // The file name is fixed because formerConfigFile is null just above.
        p.defaultConfigFile = QStringLiteral("language_config.xml");
        return p;
    }();
    return profile;
}

// The texts are written out so that the translation tools find them.
const WidgetOrderProfile& widgetOrder()
{
    static const WidgetOrderProfile profile = [] {
        WidgetOrderProfile p;
        // The names are lower-case keys, shown and translated in the Halvic_OtherSettingWidget
        // context.
        p.plainNames = {QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "wifi"),
                        QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "bluetooth"),
                        QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "brightness"),
                        QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "dnd"),
                        QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/HALVIC/");
        // dialPad and ipRowShown are false, so the widget-order page leaves out those two rows for
        // Halvic.
        p.dialPad = false;
        p.ipRowShown = false;
        p.appletTypes = {QT_TRANSLATE_NOOP("Halvic_OtherSettingWidget", "Five Setting Control applet.")};
        p.duplicateWarning = QT_TRANSLATE_NOOP(
            "Halvic_OtherSettingWidget",
            "Widget Setting: items should not be duplicate, change will not effect, please corrent it.");
        return p;
    }();
    return profile;
}

const TaskBarProfile& taskBar()
{
    static const TaskBarProfile profile = [] {
        TaskBarProfile p;
        p.choices = {QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "Wi-Fi"),
                     QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "Bluetooth"),
                     QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "DND"),
                     QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "Voice"),
                     QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "ScreenOff"),
                     QT_TRANSLATE_NOOP("Halvic_TaskBarSettingWidget", "Disabled")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/HALVIC/");
        // Six buttons, one per entry in choices, the last of which is "Disabled".
        p.maxButtons = 6;
        return p;
    }();
    return profile;
}

} // namespace HalvicPages
