/*
 * Builds the Gorvid layout profile once, on the first call of gorvidLayoutProfile, and hands out
 * that one constant object. The profile picks the five-by-three editor and keeps the screen count
 * and home screen in the background file's attributes. It draws a navigation bar of five pictures
 * while the dock writes four fixed favorites. The caption tables map the names found in files to
 * the texts shown for items, applets and combined entries.
 */
#include "GorvidLayoutProfile.h"

#include "GorvidFormerFiles.h"

namespace {

LayoutProfile makeGorvidProfile()
{
    LayoutProfile p;
    p.nameResources(QStringLiteral("Gorvid"));
    p.useFiveByThreeEditor();

    // Up to nine screens; a new layout starts with four of them and home screen 2.
    p.maxScreens = 9;
    p.defaultScreenCount = 4;
    p.defaultHomeScreen = 2;
    p.screenStore = LayoutProfile::ScreenStore::BackgroundAttributes;
    // A pointer to the module-wide name, not a copy, so a name assigned after the profile is built
    // is still the one seen when the profile is used.
    p.backgroundFormerName = &Gorvid_backgroundConfigFile;
    p.movedIconHoldsItsCells = true;
    p.desktopConfigSoftKeys = false;
    p.failedReadKeepsLayout = true;
    p.importsReachEditor = false;

    // The dock only shows the phone's keys; the launcher gets its own four.
    p.dockContainer = QStringLiteral("-101");
    p.linkContainer = QStringLiteral("-100");
    const QString phone = QStringLiteral("com.ruzevi.module.phone");
    // Each favorite is a package, an activity class and a position. Positions 0, 1, 3 and 4 line
    // up with the call, voicemail, call-history and contact pictures of the bar below, and 2 is
    // where the bar shows the home picture.
    p.fixedDockFavorites = {
        {phone, QStringLiteral("com.ruzevi.module.phone.ui.VectorActivity"), 0},
        {phone, QStringLiteral("com.ruzevi.module.phone.ui.VMailActivity"), 1},
        {QStringLiteral("com.ruzevi.module.callhistory"),
         QStringLiteral("com.ruzevi.module.callhistory.CallHistoryMainActivity"), 3},
        {QStringLiteral("com.android.contacts"),
         QStringLiteral("com.android.contacts.activities.PeopleActivity"), 4},
    };
    // The bar band runs from y 200 to 250. Its pictures are 34 by 34 at y 208, spaced 60 apart
    // from x 103 (103, 163, 223, 283, 343), so each one fits inside the band (208 + 34 = 242).
    p.navigationBar = QRect(0, 200, 480, 50);
    p.navigationBarPicture = QStringLiteral(":/icon/bg_navigation_bar.png");
    p.navigationBarPictureSize = QSize(542, 48);
    p.barPictures = {
        {QRect(103, 208, 34, 34), QStringLiteral(":/icon/call.png")},
        {QRect(163, 208, 34, 34), QStringLiteral(":/icon/voicemail_new.png")},
        {QRect(223, 208, 34, 34), QStringLiteral(":/icon/home.png")},
        {QRect(283, 208, 34, 34), QStringLiteral(":/icon/callhistory.png")},
        {QRect(343, 208, 34, 34), QStringLiteral(":/icon/contact.png")},
    };
    p.gridBackground = QStringLiteral(":/icon/Gorvid_background.png");

    p.palette.benchClickKeepsPage = true;

    p.searchAppletName = QStringLiteral("QuickSearchBox_applet");
    p.searchClassName = QStringLiteral("com.android.quicksearchbox.SearchActivity");

    // same() shows a name unchanged; row() pairs a name from the file with a different shown text,
    // e.g. VtMessage shown as SMS.
    auto same = [](const char* key) { return qMakePair(QString::fromUtf8(key), QString::fromUtf8(key)); };
    auto row = [](const char* key, const char* text) {
        return qMakePair(QString::fromUtf8(key), QString::fromUtf8(text));
    };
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
        same("Calendar"),
        same("Calculator"),
        same("Clock"),
        same("Backup"),
        same("Camera"),
        same("Conf"),
        same("FTPServer"),
        same("MPK"),
        same("Recorder"),
        same("Voice Mail"),
        // The catalogue's names that the phone's own table lacks show as they are.
        same("Call"),
        same("Schedule"),
        same("CallHistory"),
        same("Recording"),
        same("Vt Market"),
        same("User Guide"),
        same("Google Settings"),
    };
    // Applet names from the file are shown without " applet" and, for MPK and Account, with
    // another size, e.g. "MPK(6X1) applet" shows as MPK(5X3).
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
    };
    // Lower-case keys such as settings and alarmclock are shown under their display names; Music
    // keeps its own.
    p.combinedCaptions = {
        row("settings", "Settings"),     same("Music"),
        row("QuickSearchBox", "Search"), row("alarmclock", "Clock"),
        row("calendar", "Calendar"),
    };
    return p;
}

} // namespace

const LayoutProfile& gorvidLayoutProfile()
{
    // A function-local static is built once, on first use, and its initialisation is thread-safe
    // under C++11.
    static const LayoutProfile profile = makeGorvidProfile();
    return profile;
}
