/*
 * Builds the Gorvid page profiles. Each accessor except contactEncodings fills its profile once,
 * on its first call, through a lambda that initialises a function-local static, and then returns a
 * const reference to that same object for the rest of the run; C++ makes that first initialisation
 * thread-safe. Texts wrapped in QT_TRANSLATE_NOOP are stored untranslated, only marked for the
 * translators under the context named beside them.
 */
#include "GorvidPagesProfile.h"

#include <QCoreApplication>

namespace GorvidPages {

const LanguageProfile& language()
{
    static const LanguageProfile profile = [] {
        LanguageProfile p;
        p.languages = LanguageProfile::standardLanguages();
        p.defaultLanguage = 5; // English (United States)
        // Each pair is a translatable display name and the Android component, package/.Class, of
        // an input method that comes with the phone.
        p.builtInInputMethods = {{QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Android Keyboard(AOSP)"),
                                  "com.android.inputmethod.latin/.LatinIME"},
                                 {QT_TRANSLATE_NOOP("Gorvid_SystemWidget", "Google Pinyin IME"),
                                  "com.android.inputmethod.pinyin/.PinyinIME"}};
        // The file is always system_config.xml; its name is not the section's.
        p.defaultConfigFile = QStringLiteral("system_config.xml");
        return p;
    }();
    return profile;
}

// Returned by value and built anew on each call, unlike the cached profiles around it.
QStringList contactEncodings()
{
    return {QStringLiteral("UTF-8"),        QStringLiteral("GBK"),       QStringLiteral("UTF-16"),
            QStringLiteral("UTF-32"),       QStringLiteral("Big5"),      QStringLiteral("Big5-HKSCS"),
            QStringLiteral("SHIFT-JIS"),    QStringLiteral("ISO8859-1"), QStringLiteral("ISO8859-15"),
            QStringLiteral("Windows-1251"), QStringLiteral("EUC-KR")};
}

const WallpaperProfile& wallpaper()
{
    static const WallpaperProfile profile = [] {
        // The loop adds nine defaults, n from 1 to 9; for n = 3 it pairs
        // ./config/Gorvid_default3.png with the name default3.png.
        WallpaperProfile p;
        // In ./config, where an administrator may replace them.
        for (int n = 1; n <= 9; ++n)
            p.defaults << WallpaperDefault{QStringLiteral("./config/Gorvid_default%1.png").arg(n),
                                           QStringLiteral("default%1.png").arg(n)};
        // The same 640 by 272 that the chooser's caption recommends to the user.
        p.keptSize = QSize(640, 272);
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Gorvid_ScreenConfig",
            "Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Gorvid_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        p.disableChangeRow = false;
        // The layout keeps its screens and home screen here, not in desktop_config.xml.
        p.screenAttributes = true;
        return p;
    }();
    return profile;
}

const AccountProfile& account()
{
    static const AccountProfile profile = [] {
        AccountProfile p;
        p.iconPath = QStringLiteral(":/menuicon/Gorvid_account.png");
        // Selects the account_config.xml element set that includes the outbound proxy.
        p.format = AccountFormat::outboundProxy();
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        // Its context, Gorvid_AccountWidget, is the one whose texts that widget's file lists for
        // the translators.
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Gorvid_AccountWidget", "SIP User ID :");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
    static const ScreensaverProfile profile = [] {
        // Starts from the shared standard lists and changes only the orientation setting.
        ScreensaverProfile p = ScreensaverProfile::standard();
        p.orientation = false;
        return p;
    }();
    return profile;
}

} // namespace GorvidPages
