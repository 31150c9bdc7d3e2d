/*
 * Builds the Fenzic home-screen layout once and hands out that single read-only object.
 * makeProfile fills a LayoutProfile with the grid geometry, the four dock slots, the navigation
 * bar, the home button and picture resources, the soft-key choices and the caption tables that map
 * catalogue keys to shown names. fenzicLayoutProfile keeps the result in a function-local static,
 * so every caller gets the same object, built on first use.
 */
#include "FenzicLayoutProfile.h"

#include <climits>

namespace {

LayoutProfile makeProfile()
{
    LayoutProfile p;
    p.nameResources(QStringLiteral("Fenzic"));

    // The numbers fit together. Four rows of 61 px starting at y 2 end at 2 + 4*61 = 246, which is
    // placeMaxBottom, dockBoundaryY and the navigation bar's top. That bar's 48 px then reach the
    // grid's full height of 294.
    p.gridSize = QSize(542, 294);
    p.cellOrigin = QPoint(16, 2);
    p.cellSize = QSize(90, 61);
    p.columns = 6;
    p.rows = 4;
    p.columnMajor = true;
    p.placeMaxRight = 542;
    p.placeMaxBottom = 246;
    p.dockBoundaryY = 246;
    p.shrinkFrom = QSize(72, 72);
    p.shrinkTo = QSize(60, 60);

    p.maxScreens = 9;
    p.defaultScreenCount = 4;
    p.defaultHomeScreen = 2;

    // Each slot gives a label, picture, package, activity, index, picture rect, the rect's left
    // and right edges, and a last bound. That bound is the midpoint between this slot's right edge
    // and the next slot's left edge: (148 + 184) / 2 = 166, (218 + 324) / 2 = 271, (358 + 394) / 2
    // = 376. The final slot has INT_MAX. Index 2 is not used, and the home label at x 254 sits in
    // the gap from 218 to 324.
    p.dockSlots = {
        {QStringLiteral("Phone"), QStringLiteral(":/icon/call.png"),
         QStringLiteral("com.ruzevi.module.phone"),
         QStringLiteral("com.ruzevi.module.phone.ui.VectorActivity"), 0, QRect(114, 253, 34, 34), 114, 148,
         166},
        {QStringLiteral("Voice Mail"), QStringLiteral(":/icon/voicemail_new.png"),
         QStringLiteral("com.ruzevi.module.phone"),
         QStringLiteral("com.ruzevi.module.phone.ui.VMailActivity"), 1, QRect(184, 253, 34, 34), 184, 218,
         271},
        {QStringLiteral("Call History"), QStringLiteral(":/icon/callhistory.png"),
         QStringLiteral("com.ruzevi.module.callhistory"),
         QStringLiteral("com.ruzevi.module.callhistory.CallLogEnterChoiceActivity"), 3,
         QRect(324, 253, 34, 34), 324, 358, 376},
        {QStringLiteral("Contacts"), QStringLiteral(":/icon/contact.png"),
         QStringLiteral("com.android.contacts"),
         QStringLiteral("com.android.contacts.activities.EnterChoiceActivity"), 4, QRect(394, 253, 34, 34),
         394, 428, INT_MAX},
    };
    p.dockWriteRule = LayoutProfile::DockWriteRule::CatalogueWhenMenuTypeZero;
    p.dockContainer = QStringLiteral("-101");
    p.linkContainer = QStringLiteral("-100");
    p.dockImageSize = 34;
    p.navigationBar = QRect(0, 246, 542, 48);
    p.navigationBarPicture = QStringLiteral(":/icon/bg_navigation_bar.png");
    p.homeLabel = QRect(254, 253, 34, 34);
    p.homePicture = QStringLiteral(":/icon/home.png");
    p.singleKeyHomePicture = QStringLiteral(":/icon/call.png");
    // Each of these minimums is 246 + 1, one more than dockBoundaryY, and 289 stays inside the
    // navigation bar, which ends at 294.
    p.dockPressMinY = 247;
    p.dockFeedbackMinY = 247;
    p.dockFeedbackMaxY = 289;
    p.dockEditPicture = QStringLiteral(":/icon/custom_edit.png");
    p.gridBackground = QStringLiteral(":/icon/background.png");

    // QT_TRANSLATE_NOOP only marks these texts, so the list holds the English source texts. They
    // need translating in the Fenzic_LayoutConfigWidget context wherever they are shown.
    p.softKeyTypes = QStringList{
        QLatin1String(QT_TRANSLATE_NOOP("Fenzic_LayoutConfigWidget", "None")),
        QLatin1String(QT_TRANSLATE_NOOP("Fenzic_LayoutConfigWidget", "Only one")),
        QLatin1String(QT_TRANSLATE_NOOP("Fenzic_LayoutConfigWidget", "Both")),
    };

    p.searchAppletName = QStringLiteral("QuickSearchBox_applet");
    p.searchClassName = QStringLiteral("com.android.quicksearchbox.SearchActivity");

    // same makes a pair whose caption is its key; row gives a different caption, e.g. VtMessage is
    // shown as SMS.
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
    // Several captions name another size than their key, e.g. the key MPK(4X1) applet is shown as
    // MPK(3X4), so lookups go by key, not by caption.
    p.appletCaptions = {
        row("MPK(4X1) applet", "MPK(3X4)"),
        row("MPK(2X1) applet", "MPK(2X4)"),
        row("MPK(6X1) applet", "MPK(4X4)"),
        row("DigitalClock applet", "DigitalClock"),
        row("AnalogClock applet", "AnalogClock"),
        row("Calendar applet", "Calendar"),
        row("Music applet", "Music"),
        row("SystemSettings(5X1) applet", "SystemSettings(5X1)"),
        row("SystemSettings(3X1) applet", "SystemSettings(3X1)"),
        row("RSSNews applet", "RSSNews"),
        row("PhoneWidget applet", "PhoneWidget"),
        row("Bookmarks(2X2) applet", "Bookmarks(2X2)"),
        row("WeatherForecast applet", "WeatherForecast"),
        row("Account(6X1) applet", "Account(4X3)"),
        row("Account(4X1) applet", "Account(4X2)"),
        row("Account(2X1) applet", "Account(2X2)"),
        row("Account(Fixed) applet", "Account(Fixed)"),
        // An opened package's search bar, which the catalogue does not offer.
        row("QuickSearchBox_applet", "Search"),
    };
    p.combinedCaptions = {
        row("settings", "Settings"), row("Music", "Music"),       row("QuickSearchBox", "Search"),
        row("alarmclock", "Clock"),  row("calendar", "Calendar"),
    };
    return p;
}

} // namespace

// C++ runs this initialisation only once, on the first call, even if threads call at the same
// time.
const LayoutProfile& fenzicLayoutProfile()
{
    static const LayoutProfile profile = makeProfile();
    return profile;
}
