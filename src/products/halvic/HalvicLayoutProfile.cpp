/*
 * Builds the Halvic home-screen profile once and hands out a constant reference to it.
 * makeHalvicProfile fills a LayoutProfile field by field: the resource names and the editor
 * choice, the screen counts with a fixed picture screen, a navigation bar of five soft-key
 * pictures, the palette's caption and preview rectangles, the search applet's names, and two
 * tables pairing func-names with captions. halvicLayoutProfile keeps the result in a
 * function-local static, so every caller reads the same object.
 */
#include "HalvicLayoutProfile.h"

namespace {

// Starts from a default-constructed profile; fields not set here keep their defaults.
LayoutProfile makeHalvicProfile()
{
    LayoutProfile p;
    p.nameResources(QStringLiteral("Halvic"));
    p.useFiveByThreeEditor();

    // At most nine screens and four in a new layout; the home screen and the fixed screen carry
    // the same number, 1.
    p.maxScreens = 9;
    p.defaultScreenCount = 4;
    p.defaultHomeScreen = 1;
    p.fixedScreen = 1;
    p.fixedScreenPicture = QStringLiteral(":/icon/home_call.jpg");
    // The call screen takes the top 480 by 220; the navigation bar set below (y 220 to 250)
    // completes a 480 by 250 area.
    p.fixedScreenRect = QRect(0, 0, 480, 220);
    p.fixedScreenCaption =
        QStringLiteral("The phone's call screen: it shows as it is, nothing can be placed on it.");
    p.removeOnlyEmptyScreens = true;
    p.onePlacementPerApplication = true;
    p.rightPressDeletesAppletsOnly = true;
    p.desktopConfigSoftKeys = false;

    // No dock: the soft keys are pictures on their bar, and react to nothing.
    p.linkContainer = QStringLiteral("-100");
    p.navigationBar = QRect(0, 220, 480, 30);
    p.navigationBarPicture = QStringLiteral(":/icon/home_contral_bg.png");
    // Five 30 by 30 pictures on the bar's row, one every 60 pixels from x 103; the last ends at
    // 373, leaving 103 pixels on the left and 107 on the right.
    p.barPictures = {
        {QRect(103, 220, 30, 30), QStringLiteral(":/icon/home_reduce_normal.png")},
        {QRect(163, 220, 30, 30), QStringLiteral(":/icon/home_back_normal.png")},
        {QRect(223, 220, 30, 30), QStringLiteral(":/icon/home_home_normal.png")},
        {QRect(283, 220, 30, 30), QStringLiteral(":/icon/home_process_normal.png")},
        {QRect(343, 220, 30, 30), QStringLiteral(":/icon/home_add_normal.png")},
    };
    p.gridBackground = QStringLiteral(":/icon/desktop_background.png");

    p.palette.benchClickKeepsPage = true;
    // The applets' names run to three lines ("Account Call Forwarding Setup
    // (3x3)"): their captions take the strip's upper half, the previews the
    // rest.
    p.paletteEntry.appletCaption = QRect(0, 0, 100, 40);
    // The preview starts one pixel under the 40-high caption and is centred across the caption's
    // 100-pixel width: 20 + 60 + 20.
    p.paletteEntry.appletPicture = QRect(20, 41, 60, 38);

    // The catalogue knows no search applet: a "search" element finds nothing.
    p.searchAppletName = QStringLiteral("QuickSearchBox_applet");
    p.searchClassName = QStringLiteral("com.android.quicksearchbox.SearchActivity");

    // same pairs a key with itself; row pairs a key with another caption, as VtMessage with SMS.
    auto same = [](const char* key) { return qMakePair(QString::fromUtf8(key), QString::fromUtf8(key)); };
    auto row = [](const char* key, const char* text) {
        return qMakePair(QString::fromUtf8(key), QString::fromUtf8(text));
    };
    p.itemCaptions = {
        same("Settings"),
        same("Contacts"),
        same("CallHistory"),
        same("Schedule"),
        same("Information"),
        same("Phone"),
        same("BlackList"),
        same("VT Market"),
        same("User helper"),
        same("PNP"),
        same("Gallery"),
        same("Music"),
        same("Email"),
        same("Diagnosis"),
        same("Downloads"),
        same("Browser"),
        same("IP Location"),
        same("Lync Setup"),
        same("File Manager"),
        same("Calendar"),
        same("Calculator"),
        same("Clock"),
        same("Backup"),
        same("Camera"),
        same("Conference"),
        same("FTP Server"),
        same("MPK"),
        same("Recorder"),
        same("Voice Mail"),
        row("VtMessage", "SMS"),
        row("BroadsoftXmpp", "BS-IM&P"),
    };
    // An applet is captioned with its name before " applet".
    p.appletCaptions = {
        row("MPK (5x3) applet", "MPK (5x3)"),
        row("MPK (4x3) applet", "MPK (4x3)"),
        row("MPK (2x3) applet", "MPK (2x3)"),
        row("DigitalClock applet", "DigitalClock"),
        row("AnalogClock applet", "AnalogClock"),
        row("Calendar applet", "Calendar"),
        row("Music applet", "Music"),
        row("Setting DND (1x1) applet", "Setting DND (1x1)"),
        row("System Setting (2x1) applet", "System Setting (2x1)"),
        row("System Setting (3x1) applet", "System Setting (3x1)"),
        row("RSSNews applet", "RSSNews"),
        row("Bookmark (3x2) applet", "Bookmark (3x2)"),
        row("Weather Forecast (3x3) applet", "Weather Forecast (3x3)"),
        row("Account Call Forwarding Setup (3x3) applet", "Account Call Forwarding Setup (3x3)"),
        row("Account name (5x3) applet", "Account name (5x3)"),
        row("Account name (5x2) applet", "Account name (5x2)"),
        row("Account name (3x2) applet", "Account name (3x2)"),
        // An opened package's search bar, which the catalogue does not offer.
        row("QuickSearchBox_applet", "Search"),
    };
    return p;
}

} // namespace

const LayoutProfile& halvicLayoutProfile()
{
    // Built by the first call and then shared, so the returned reference stays valid for the rest
    // of the program.
    static const LayoutProfile profile = makeHalvicProfile();
    return profile;
}
