#include "DelmorLayoutProfile.h"

#include "DelmorFormerFiles.h"

namespace {

LayoutProfile makeDelmorProfile()
{
    LayoutProfile p;
    p.nameResources(QStringLiteral("Delmor"));

    p.gridSize = QSize(480, 240);
    p.cellOrigin = QPoint(56, 0);
    p.cellSize = QSize(80, 72);
    p.columns = 5;
    p.rows = 3;
    p.columnMajor = false;
    p.placeMaxRight = 424;
    p.placeMaxBottom = 192;
    p.dockBoundaryY = 240;
    // The applications' pictures are drawn at 72 by 72 but stand as the 48
    // by 48 the placed icon shows: one cell, the last column and row too.
    p.shrinkFrom = QSize(72, 72);
    p.shrinkTo = QSize(48, 48);
    // The span bands end short of the whole screen: the applets' pictures
    // are 32 narrower and 24 lower than their cells.
    p.fullLengthSpansOne = true;
    p.gridBackground = QStringLiteral(":/icon/Delmor_background.png");

    p.maxScreens = 9;
    p.defaultScreenCount = 4;
    p.defaultHomeScreen = 2;
    p.screenStore = LayoutProfile::ScreenStore::BackgroundAttributes;
    // The file the wallpaper page writes, should a package name it.
    p.backgroundFormerName = &Delmor_backgroundConfigFile;
    p.failedReadKeepsLayout = true;
    p.desktopConfigSoftKeys = false;
    p.importsReachEditor = false;
    p.indicators.shown = true;
    p.indicators.picture = QStringLiteral(":/icon/Desk_Screen_unpressed.png");
    p.indicators.currentPicture = QStringLiteral(":/icon/Desk_Screen_pressed.png");

    // Applications are 48 by 48 pictures above their caption; an item is
    // removed with a right press and dropped anew, never dragged.
    p.placedIcon.appletMarker = QStringLiteral("_applet");
    p.placedIcon.appSize = QSize(70, 80);
    p.placedIcon.appPicture = QRect(11, 0, 48, 48);
    p.placedIcon.appCaption = QRect(0, 48, 70, 32);
    p.placedIcon.drags = false;

    // No dock; links keep what the package gave them, and one whose picture
    // this computer lacks still stands.
    p.linkContainer = QStringLiteral("-100");
    p.linkPlaceholderPicture = p.importedAppPicture;
    p.linkKeepsReadIcon = true;

    p.frame.benchBar = QPoint(90, 64);
    p.frame.benchBarSize = QSize(480, 32);
    p.frame.grid = QPoint(90, 96);
    p.frame.palette = QRect(90, 336, 480, 80);
    p.frame.pageList = QRect(570, 64, 141, 352);
    p.palette.size = QSize(480, 80);
    p.palette.background = QStringLiteral(":/icon/velsiprand.png");
    p.palette.appsPerPage = 6;
    p.palette.appletsPerPage = 4;
    p.palette.firstAppX = 56;
    p.palette.appStep = 64;
    p.palette.firstAppletX = 72;
    p.palette.appletStep = 92;
    p.palette.leftArrow = QRect(0, 0, 40, 80);
    p.palette.rightArrow = QRect(440, 0, 40, 80);
    p.palette.benchClickKeepsPage = true;
    p.paletteEntry.appSize = QSize(70, 80);
    p.paletteEntry.appPicture = QRect(11, 0, 48, 48);
    p.paletteEntry.appCaption = QRect(0, 48, 70, 32);
    p.paletteEntry.appletSize = QSize(70, 80);
    p.paletteEntry.appletPicture = QRect(5, 0, 60, 60);
    p.paletteEntry.appletCaption = QRect(0, 60, 70, 20);
    p.paletteEntry.captionStrip = QStringLiteral("_applet");
    p.paletteEntry.retranslatedCaptionStrip = QStringLiteral("_applet");
    p.screenList.firstThumbnailY = 72;
    p.screenList.upButtonY = 47;
    p.screenList.downButtonY = 326;

    p.searchAppletName = QStringLiteral("QuickSearchBox_applet");
    p.searchClassName = QStringLiteral("com.android.quicksearchbox.SearchActivity");

    auto row = [](const char* key, const char* text) {
        return qMakePair(QString::fromUtf8(key), QString::fromUtf8(text));
    };
    auto same = [](const char* key) { return qMakePair(QString::fromUtf8(key), QString::fromUtf8(key)); };
    // The palette captions these items at once; the grid captions them and
    // those that also offer an applet.
    p.itemCaptions = {
        row("callhistory", "Call History"),
        row("Phone", "Call"),
        row("messages", "Message"),
        same("BlackList"),
        same("Market"),
        same("Gallery3D"),
        same("Email"),
        row("FactoryFunctions", "Factory Functions"),
        row("DownloadProviderUi", "Downloads"),
        row("phonebook", "Contacts"),
        row("webbrowser", "Browser"),
        row("calculator", "Calculator"),
        row("filemanager", "FileManager"),
        row("ip2location", "IP Location"),
        same("MediaPlayer"),
        row("QuickSearchBox", "Search"),
        row("calendar", "Calendar"),
        row("alarmclock", "Clock"),
        row("settings", "Settings"),
        same("Music"),
    };
    p.appletCaptions = {
        same("Weather_applet"),
        same("Account_applet"),
        same("RSSNews_applet"),
        row("RunningAppWidget_applet", "RunningApp_applet"),
        row("QuickSearchBox_applet", "Search"),
        row("Calendar_applet", "Calendar"),
        row("alarmclock_applet", "Clock"),
        row("settings_applet", "Settings"),
        row("Music_applet", "Music"),
    };
    p.combinedCaptions = {
        row("settings", "Settings"),     same("Music"),
        row("QuickSearchBox", "Search"), row("alarmclock", "Clock"),
        row("calendar", "Calendar"),
    };
    return p;
}

} // namespace

const LayoutProfile& delmorLayoutProfile()
{
    static const LayoutProfile profile = makeDelmorProfile();
    return profile;
}
