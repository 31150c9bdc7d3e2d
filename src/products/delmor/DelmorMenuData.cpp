/*
 * Builds the Delmor menu editor's product data once and hands out the same constant to every
 * caller. All the texts, the label table and the folder label are marked under the "Delmor_Menu"
 * context, which trContext names so that translation lookups find them. The reader of an opened
 * menu.xml is pointed at two module-wide strings from DelmorFormerFiles, so the names a package
 * gives outlive this data and every page. The remaining fields are fixed switches and name lists
 * that the shared editor reads.
 */
#include "DelmorMenuData.h"

#include "DelmorFormerFiles.h"
#include "ProductMenuData.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// The shared editor's own texts, listed so that the translation tools file
// them under the Delmor editor's context.
[[maybe_unused]] const char* const kDelmorEditorTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_Menu", "Select All"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Select"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Property:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Path:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "icon:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "icon-animation:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "display-name:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "other:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Mode:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "zoomin"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "zoomax"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "name:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "config-file:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "type:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "normal"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "zylapp"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "arg:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Boot:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Not boot"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Boot"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Boot after network connection"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Disable Home Button:"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "addSubmenu"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "add3rdApp"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "delete"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "AddSubmenu"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Operation Error"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Can not move applet in to Folder,Place on top."),
    QT_TRANSLATE_NOOP("Delmor_Menu", "select icon dialog"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "/home"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Delmor_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Delmor_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Delmor_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Delmor_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Delmor_Menu", "the import of an application")};

// The label table of the catalogue's entries. A widget an application
// carries needs none: its row is found by the widget's name.
const MenuLabel kLabels[] = {
    {"callhistory", QT_TRANSLATE_NOOP("Delmor_Menu", "Call History")},
    {"Phone", QT_TRANSLATE_NOOP("Delmor_Menu", "Call")},
    {"messages", QT_TRANSLATE_NOOP("Delmor_Menu", "Message")},
    {"BlackList", QT_TRANSLATE_NOOP("Delmor_Menu", "BlackList")},
    {"Market", QT_TRANSLATE_NOOP("Delmor_Menu", "Market")},
    {"Gallery3D", QT_TRANSLATE_NOOP("Delmor_Menu", "Gallery3D")},
    {"Email", QT_TRANSLATE_NOOP("Delmor_Menu", "Email")},
    {"QuickSearchBox", QT_TRANSLATE_NOOP("Delmor_Menu", "Search")},
    {"FactoryFunctions", QT_TRANSLATE_NOOP("Delmor_Menu", "Factory Functions")},
    {"DownloadProviderUi", QT_TRANSLATE_NOOP("Delmor_Menu", "Downloads")},
    {"phonebook", QT_TRANSLATE_NOOP("Delmor_Menu", "Contacts")},
    {"webbrowser", QT_TRANSLATE_NOOP("Delmor_Menu", "Browser")},
    {"calendar", QT_TRANSLATE_NOOP("Delmor_Menu", "Calendar")},
    {"alarmclock", QT_TRANSLATE_NOOP("Delmor_Menu", "Clock")},
    {"calculator", QT_TRANSLATE_NOOP("Delmor_Menu", "Calculator")},
    {"filemanager", QT_TRANSLATE_NOOP("Delmor_Menu", "FileManager")},
    {"settings", QT_TRANSLATE_NOOP("Delmor_Menu", "Settings")},
    {"ip2location", QT_TRANSLATE_NOOP("Delmor_Menu", "IP Location")},
    {"Weather_applet", QT_TRANSLATE_NOOP("Delmor_Menu", "Weather_applet")},
    {"Account_applet", QT_TRANSLATE_NOOP("Delmor_Menu", "Account_applet")},
    {"RSSNews_applet", QT_TRANSLATE_NOOP("Delmor_Menu", "RSSNews_applet")},
    {"RunningAppWidget_applet", QT_TRANSLATE_NOOP("Delmor_Menu", "RunningApp_applet")},
    {"Music", QT_TRANSLATE_NOOP("Delmor_Menu", "Music")},
    {"MediaPlayer", QT_TRANSLATE_NOOP("Delmor_Menu", "MediaPlayer")},
};

// Called only from delmorMenuData, so it runs once per process.
ProductMenuData makeDelmorMenuData()
{
    ProductMenuData d;
    // Has to equal the context of every QT_TRANSLATE_NOOP in this file. QT_TRANSLATE_NOOP only
    // marks a string, and a lookup under any other context would find no translation.
    d.trContext = "Delmor_Menu";
    d.catalogueResource = QStringLiteral(":/Delmor_menuAll.xml");
    d.menuVersion = QStringLiteral("3");
    d.iconPrefix = QStringLiteral(":/menuicon/Delmor_");

    // A copy of kLabels, in the table's order.
    d.labels = QVector<MenuLabel>(std::begin(kLabels), std::end(kLabels));
    d.folderLabels = {{"tools", QT_TRANSLATE_NOOP("Delmor_Menu", "tools")}};
    // Pinned as they are built, so the last one listed ends first.
    d.pinnedFuncNames = QStringLiteral("callhistory|Phone|messages|BlackList|Gallery3D|DownloadProviderUi|"
                                       "phonebook|webbrowser|filemanager|settings|Account_applet")
                            .split(QLatin1Char('|'));

    // The two file names an opened menu.xml gives; no flags byte, so the
    // contacts entry always names its file and the settings file is written
    // whole and never read.
    d.contactsFuncName = QStringLiteral("phonebook");
    // Together with contactsFuncName, this tells the reader which two catalogue entries carry the
    // config-file names it records.
    d.settingsFuncName = QStringLiteral("settings");
    // Points at globals with static storage, so the pointer stays valid for as long as this static
    // data does.
    d.phonebookConfigFile = &Delmor_phonebookConfigFile;
    d.settingsConfigFile = &Delmor_settingsConfigFile;
    // Six sections in the order they are written. The second field is 0 and the last is false for
    // every one, and the account section's file name is empty.
    d.settingsSections = {
        {"account-settings", 0, "", false},
        {"language-settings", 0, "language_config.xml", false},
        {"screen-saver-settings", 0, "screensaver_config.xml", false},
        {"background-settings", 0, "background_config.xml", false},
        {"layout-settings", 0, "layout_config.xml", false},
        {"fivewidgetorder-settings", 0, "fivewidgetorder_config.xml", false},
    };
    // Splitting on '|' gives four applet names.
    d.appletsWithoutDisplayName = QStringLiteral("phonebook_applet|internetradio_applet|news_videos_applet|BLF_applet")
                                      .split(QLatin1Char('|'));

    d.rulesOnItemChanged = true;
    d.reportsAppletName = true;
    d.usesBoot = false;
    d.entriesCarryWidgets = true;
    d.appletRowsByFuncName = true;
    d.thirdAppCarriesPackage = false;
    d.importsKnownByApkName = true;
    d.asksAppletSize = true;
    d.keepsImportedWidgetSize = true;
    // Matches the "addSubmenu" text marked above, so its caption has an entry under the
    // Delmor_Menu context.
    d.addFolderAction = QStringLiteral("addSubmenu");
    // The launcher entry as the manifest writes it, aliases aside; a widget
    // goes with the application's class.
    d.apkRules.completesClassName = false;
    d.apkRules.aliasesLaunch = false;
    d.apkRules.widgetWithApplicationClass = true;
    d.apkRules.plainPackageError = true;
    return d;
}

} // namespace

// Function-local static: it is built on the first call, and C++ guarantees that this
// initialisation happens only once, even if several threads call at the same time.
const ProductMenuData& delmorMenuData()
{
    static const ProductMenuData data = makeDelmorMenuData();
    return data;
}
