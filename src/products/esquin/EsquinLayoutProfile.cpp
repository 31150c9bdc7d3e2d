/*
 * Builds the Esquin home-screen profile once, on the first call to esquinLayoutProfile, and hands
 * out the same const object afterwards. The profile gathers the five-by-three editor, the screen
 * counts, four dock slots with their key rectangles, the navigation bar and home button, and the
 * soft-key choices. It also holds the search applet and three caption tables that pair catalogue
 * keys with shown texts.
 */
#include "EsquinLayoutProfile.h"

#include <climits>

namespace {

LayoutProfile makeEsquinProfile()
{
    LayoutProfile p;
    p.nameResources(QStringLiteral("Esquin"));
    p.useFiveByThreeEditor();

    // Up to nine screens; a new layout starts with four, with screen 2 as home.
    p.maxScreens = 9;
    p.defaultScreenCount = 4;
    p.defaultHomeScreen = 2;

    // Right presses restore a slot in the 35 pixels from its key's left edge.
    p.dockSlots = {
        {QStringLiteral("Phone"), QStringLiteral(":/icon/call.png"),
         QStringLiteral("com.ruzevi.module.phone"),
         QStringLiteral("com.ruzevi.module.phone.ui.VectorActivity"), 0, QRect(103, 208, 34, 34), 103, 137,
         150},
        {QStringLiteral("Voice Mail"), QStringLiteral(":/icon/voicemail_new.png"),
         QStringLiteral("com.ruzevi.module.phone"),
         QStringLiteral("com.ruzevi.module.phone.ui.VMailActivity"), 1, QRect(163, 208, 34, 34), 163, 197,
         240},
        {QStringLiteral("Call History"), QStringLiteral(":/icon/callhistory.png"),
         QStringLiteral("com.ruzevi.module.callhistory"),
         QStringLiteral("com.ruzevi.module.callhistory.CallLogEnterChoiceActivity"), 3,
         QRect(283, 208, 34, 34), 283, 317, 330},
        {QStringLiteral("Contacts"), QStringLiteral(":/icon/contact.png"),
         QStringLiteral("com.android.contacts"),
         QStringLiteral("com.android.contacts.activities.EnterChoiceActivity"), 4, QRect(343, 208, 34, 34),
         343, 377, INT_MAX},
    };
    p.dockWriteRule = LayoutProfile::DockWriteRule::CatalogueWhenKnown;
    p.dockContainer = QStringLiteral("-101");
    p.linkContainer = QStringLiteral("-100");
    // Matches the 34-pixel sides of the slot and home rectangles.
    p.dockImageSize = 34;
    p.navigationBar = QRect(0, 200, 480, 50);
    p.navigationBarPicture = QStringLiteral(":/icon/bg_navigation_bar.png");
    p.navigationBarPictureSize = QSize(542, 48);
    // Slot keys sit 60 pixels apart at x = 103 + 60 × index (0 → 103, 3 → 283, 4 → 343). So 223 is
    // the place of index 2, which no dock slot uses and the home label takes.
    p.homeLabel = QRect(223, 208, 34, 34);
    p.homePicture = QStringLiteral(":/icon/home.png");
    p.singleKeyHomePicture = QStringLiteral(":/icon/call.png");
    // The slot keys run from y 208 to 242 (208 + 34), inside the 201 to 244 feedback band and the
    // bar's 200 to 250.
    p.dockPressMinY = 201;
    p.dockFeedbackMinY = 201;
    p.dockFeedbackMaxY = 244;
    p.dockEditPicture = QStringLiteral(":/icon/custom_edit.png");
    p.gridBackground = QStringLiteral(":/icon/Esquin_background.png");

    p.frame.softKeyOptions = QRect(90, 416, 480, 60);
    // The same indexes as the 6 by 4 editor's, listed the other way round.
    p.softKeyTypes = QStringList{
        QLatin1String(QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Both")),
        QLatin1String(QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "Only one")),
        QLatin1String(QT_TRANSLATE_NOOP("Esquin_LayoutConfigWidget", "None")),
    };

    // The same name as the "QuickSearchBox_applet" row of appletCaptions, which shows it as
    // "Search".
    p.searchAppletName = QStringLiteral("QuickSearchBox_applet");
    p.searchClassName = QStringLiteral("com.android.quicksearchbox.SearchActivity");

    // same() pairs a key with itself and row() pairs a key with its shown text; both read the C
    // strings as UTF-8.
    auto same = [](const char* key) { return qMakePair(QString::fromUtf8(key), QString::fromUtf8(key)); };
    auto row = [](const char* key, const char* text) {
        return qMakePair(QString::fromUtf8(key), QString::fromUtf8(text));
    };
    // For example "VtMessage" shows as "SMS", and "Phone" shows as itself.
    p.itemCaptions = {
        same("Settings"),
        same("Contacts"),
        same("Call History"),
        same("Phone"),
        row("VtMessage", "SMS"),
        same("BlackList"),
        same("VT Market"),
        same("PNP"),
        row("BroadsoftXmpp", "BS-IM&P"),
        same("Gallery"),
        same("Music"),
        same("Email"),
        same("Diagnosis"),
        same("Downloads"),
        same("Browser"),
        same("IP Location"),
        same("Lync Setup"),
        same("FileManager"),
        same("Calculator"),
        same("Calendar"),
        same("Clock"),
        same("Backup"),
        same("Camera"),
        same("Conf"),
        same("FTPServer"),
        same("MPK"),
        same("Recorder"),
        same("Voice Mail"),
    };
    // The MPK and Account captions give the applet's size in cells.
    p.appletCaptions = {
        row("MPK(6X1) applet", "MPK(5X3)"),
        row("MPK(4X1) applet", "MPK(4X3)"),
        row("MPK(2X1) applet", "MPK(2X3)"),
        row("DigitalClock applet", "DigitalClock"),
        row("AnalogClock applet", "AnalogClock"),
        row("Calendar applet", "Calendar"),
        row("Music applet", "Music"),
        row("SystemSettings(5X1) applet", "SystemSettings(5X1)"),
        row("SystemSettings(3X1) applet", "SystemSettings(3X1)"),
        row("RSSNews applet", "RSSNews"),
        row("Bookmarks(3X2) applet", "Bookmarks(3X2)"),
        row("WeatherForecast applet", "WeatherForecast"),
        row("Account(6X1) applet", "Account(5X3)"),
        row("Account(4X1) applet", "Account(5X2)"),
        row("Account(2X1) applet", "Account(3X2)"),
        // An opened package's search bar, which the catalogue does not offer.
        row("QuickSearchBox_applet", "Search"),
    };
    // Bare keys, without the word "applet", some of them lower-case: "alarmclock" shows as
    // "Clock".
    p.combinedCaptions = {
        row("settings", "Settings"), row("Music", "Music"),       row("QuickSearchBox", "Search"),
        row("alarmclock", "Clock"),  row("calendar", "Calendar"),
    };
    return p;
}

} // namespace

const LayoutProfile& esquinLayoutProfile()
{
    // Built on the first call, initialised once even if threads race, and kept for the program's
    // life.
    static const LayoutProfile profile = makeEsquinProfile();
    return profile;
}
