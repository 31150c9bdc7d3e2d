#include "EsquinPagesProfile.h"

#include "EsquinFormerFiles.h"

#include <QCoreApplication>

namespace {
// The folder inside the package that receives the user's screen-saver pictures.
const char Esquin_selfDefineFolder[] = "self_define_folder";
} // namespace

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
        using namespace AccountField;
        // Esquin packages carry the secondary server as outbound-proxy and no
        // voice-mail element.
        p.format.written = {{Index, "index"},
                            {Active, "active"},
                            {Name, "name"},
                            {Server, "server"},
                            {SecondServer, "outbound-proxy"},
                            {UserId, "user-id"},
                            {AuthId, "auth-id"},
                            {AuthPwd, "auth-pwd"},
                            {DisplayName, "display-name"}};
        // Everything written comes back; the other products' names are taken too.
        p.format.read = {{Active, "active"},
                         {Name, "name"},
                         {Server, "server"},
                         {SecondServer, "secondServer"},
                         {SecondServer, "outbound-proxy"},
                         {UserId, "user-id"},
                         {AuthId, "auth-id"},
                         {AuthPwd, "auth-pwd"},
                         {VoiceMail, "void-mail-id"},
                         {DisplayName, "display-name"}};
        // The voice-mail ID is not written, so the page offers no field for it.
        p.voiceMailShown = false;
        p.retranslatedUserIdLabel = QT_TRANSLATE_NOOP("Esquin_AccountWidget", "SIP User ID :");
        return p;
    }();
    return profile;
}

const ScreensaverProfile& screensaver()
{
#define SS(text) QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", text)
    static const ScreensaverProfile profile = [] {
        ScreensaverProfile p;
        p.sources = {
            {SS("Default Folder"), "2"}, {SS("Local Pictures"), "3"}, {SS("Internet Pictures"), "6"}};
        p.localSource = 1;
        p.internetSource = 2;
        p.timeouts = {{SS("15 seconds"), "15"},   {SS("30 seconds"), "30"},   {SS("1 Minute"), "60"},
                      {SS("2 Minutes"), "120"},   {SS("5 Minutes"), "300"},   {SS("10 Minutes"), "600"},
                      {SS("20 Minutes"), "1200"}, {SS("30 Minutes"), "1800"}, {SS("Never"), "-1"}};
        p.lcdOffTimes = {{SS("2 Minutes"), "120"},   {SS("5 Minutes"), "300"},   {SS("10 Minutes"), "600"},
                         {SS("20 Minutes"), "1200"}, {SS("30 Minutes"), "1800"}, {SS("60 Minutes"), "3600"},
                         {SS("Never"), "-1"}};
        p.intervals = {
            {SS("3 seconds"), "3"}, {SS("5 seconds"), "5"}, {SS("8 seconds"), "8"}, {SS("10 seconds"), "10"}};
        p.folderName = QLatin1String(Esquin_selfDefineFolder);
        p.folderLimit = 5242880;
        return p;
    }();
#undef SS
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
