#include "DelmorPagesProfile.h"

#include "DelmorFormerFiles.h"

#include <QCoreApplication>

namespace DelmorPages {

const AccountProfile& account()
{
    static const AccountProfile profile = [] {
        AccountProfile p;
        p.iconPath = QStringLiteral(":/menuicon/Delmor_account.png");
        p.format = AccountFormat::outboundProxy();
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Delmor_AccountWidget", "SIP User ID :");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
    static const ScreensaverProfile profile = [] {
        ScreensaverProfile p = ScreensaverProfile::standard();
        // The timeouts start at "1 Minute": no 15 or 30 seconds.
        p.timeouts = p.timeouts.mid(2);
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
        // The phone's own input methods; the file names them in English.
        p.builtInInputMethods = {
            {QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "Chinese input method(system)"),
             "com.android.inputmethod.pinyin/.PinyinIME"},
            {QT_TRANSLATE_NOOP("Delmor_MaintenanceWidget", "English input method(system)"),
             "com.android.inputmethod.latin/.LatinIME"}};
        p.currentBuiltIn = 1;
        p.formerConfigFile = &Delmor_languageConfigFile;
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
        p.plainNames = {QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "wifi"),
                        QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "bluetooth"),
                        QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "brightness"),
                        QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "dnd"),
                        QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "lockscreen")};
        p.iconPrefix = QStringLiteral(":/tinyIcon/");
        p.appletTypes = {QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget", "Five Setting Control applet.")};
        p.duplicateWarning =
            QT_TRANSLATE_NOOP("Delmor_OtherSettingWidget",
                              "items should not be duplicate, change will not effect, please corrent it.");
        // The order alone: no dial pad, no IP address and no file beside the order.
        p.dialPad = false;
        p.ipRowShown = false;
        p.ipAddress = false;
        p.typeRowShown = true;
        return p;
    }();
    return profile;
}

} // namespace DelmorPages
