/*
 * Describes the Esquin launcher menu for the shared menu editor. It holds the translation context,
 * catalogue resource, menu version and icon prefix, and a table pairing each func-name with its
 * label. It also holds a folder label, the pinned entries, the page-group flag and file-name
 * strings shared with the settings pages, and check rules linking apps with their applets.
 * esquinMenuData builds this once on its first call, and esquinShortLabels builds a second table
 * for the reverse lookup; both hand out the same const object afterwards. The QT_TRANSLATE_NOOP
 * lists at the top only mark their texts, so the translation tools file them under "Esquin_Menu".
 */
#include "EsquinMenuData.h"

#include "ConfigTabData.h"
#include "EsquinFormerFiles.h"
#include "Esquin_ConfigFlags.h"
#include "ProductMenuData.h"

#include <QCoreApplication>

namespace {

// The shared editor's own texts, listed so that the translation tools file
// them under the Esquin editor's context.
[[maybe_unused]] const char* const kEsquinEditorTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_Menu", "Select All"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Select"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Property:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Path:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "icon:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "icon-animation:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "display-name:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "other:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Mode:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "zoomin"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "zoomax"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "name:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "config-file:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "type:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "normal"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "zylapp"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "arg:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Boot:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Not boot"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Boot"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Boot after network connection"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Disable Home Button:"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "addFolder"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "add3rdApp"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "delete"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "AddFolder"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Hide main app"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Hide main app may cause system instability"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Operation Error"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Can not move applet in to Folder,Place on top."),
    QT_TRANSLATE_NOOP("Esquin_Menu", "select icon dialog"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "/home"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Esquin_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Esquin_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Esquin_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Esquin_Menu", "the import of an application")};

// Applications whose label is their func-name; the reverse lookup knows them
// under the same text.
const char* const kSameNameApps[] = {
    QT_TRANSLATE_NOOP("Esquin_Menu", "Settings"),     QT_TRANSLATE_NOOP("Esquin_Menu", "Contacts"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Call History"), QT_TRANSLATE_NOOP("Esquin_Menu", "Phone"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "BlackList"),    QT_TRANSLATE_NOOP("Esquin_Menu", "VT Market"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "PNP"),          QT_TRANSLATE_NOOP("Esquin_Menu", "Gallery"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Music"),        QT_TRANSLATE_NOOP("Esquin_Menu", "Email"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Diagnosis"),    QT_TRANSLATE_NOOP("Esquin_Menu", "Downloads"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Browser"),      QT_TRANSLATE_NOOP("Esquin_Menu", "IP Location"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Lync Setup"),   QT_TRANSLATE_NOOP("Esquin_Menu", "FileManager"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Calendar"),     QT_TRANSLATE_NOOP("Esquin_Menu", "Calculator"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Clock"),        QT_TRANSLATE_NOOP("Esquin_Menu", "Backup"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Camera"),       QT_TRANSLATE_NOOP("Esquin_Menu", "Conf"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "FTPServer"),    QT_TRANSLATE_NOOP("Esquin_Menu", "MPK"),
    QT_TRANSLATE_NOOP("Esquin_Menu", "Recorder"),     QT_TRANSLATE_NOOP("Esquin_Menu", "Voice Mail")};

// Applets whose label is their func-name.
const char* const kSameNameApplets[] = {QT_TRANSLATE_NOOP("Esquin_Menu", "DigitalClock applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "AnalogClock applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "Calendar applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "Music applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "SystemSettings(5X1) applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "SystemSettings(3X1) applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "RSSNews applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "Bookmarks(3X2) applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "WeatherForecast applet"),
                                        QT_TRANSLATE_NOOP("Esquin_Menu", "Account(Fixed) applet")};

// Entries shown under another text: the sized applets carry the size they
// take on the Esquin home screen in their label.
const MenuLabel kRenamed[] = {
    {"VtMessage", QT_TRANSLATE_NOOP("Esquin_Menu", "SMS")},
    {"BroadsoftXmpp", QT_TRANSLATE_NOOP("Esquin_Menu", "BS-IM&P")},
    {"MPK(6X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(5X3) applet")},
    {"MPK(4X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(4X3) applet")},
    {"MPK(2X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(2X3) applet")},
    {"Account(6X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(5X3) applet")},
    {"Account(4X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(5X2) applet")},
    {"Account(2X1) applet", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(3X2) applet")}};

// The reverse lookup's own texts, without the word "applet" for most applets.
const MenuLabel kShortTexts[] = {
    {"VtMessage", QT_TRANSLATE_NOOP("Esquin_Menu", "SMS")},
    {"BroadsoftXmpp", QT_TRANSLATE_NOOP("Esquin_Menu", "BS-IM&P")},
    {"MPK(6X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(5X3)")},
    {"MPK(4X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(4X3)")},
    {"MPK(2X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "MPK(2X3)")},
    {"Account(6X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(5X3)")},
    {"Account(4X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(5X2)")},
    {"Account(2X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(3X2)")},
    {"DigitalClock", QT_TRANSLATE_NOOP("Esquin_Menu", "DigitalClock")},
    {"AnalogClock", QT_TRANSLATE_NOOP("Esquin_Menu", "AnalogClock")},
    {"SystemSettings(5X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "SystemSettings(5X1)")},
    {"SystemSettings(3X1)", QT_TRANSLATE_NOOP("Esquin_Menu", "SystemSettings(3X1)")},
    {"RSSNews", QT_TRANSLATE_NOOP("Esquin_Menu", "RSSNews")},
    {"Bookmarks(3X2)", QT_TRANSLATE_NOOP("Esquin_Menu", "Bookmarks(3X2)")},
    {"WeatherForecast", QT_TRANSLATE_NOOP("Esquin_Menu", "WeatherForecast")},
    {"Account(Fixed)", QT_TRANSLATE_NOOP("Esquin_Menu", "Account(Fixed)")},
    {"Calendar applet", QT_TRANSLATE_NOOP("Esquin_Menu", "Calendar applet")},
    {"Music applet", QT_TRANSLATE_NOOP("Esquin_Menu", "Music applet")}};

// Labels are appended in list order: the same-name apps, then the same-name applets, then the
// renamed entries. No func-name appears in two of the three lists, so each key is added once.
ProductMenuData makeEsquinMenuData()
{
    ProductMenuData d;
    // "Esquin_Menu" is the context that every QT_TRANSLATE_NOOP in this file uses, so the
    // untranslated labels stored below match the translations filed under it.
    d.trContext = "Esquin_Menu";
    // The ":/" prefix names a file in the Qt resource system, built into the program.
    d.catalogueResource = QStringLiteral(":/Esquin_menuAll.xml");
    d.menuVersion = QStringLiteral("5");
    d.iconPrefix = QStringLiteral(":/menuicon/Esquin_");

    // QT_TRANSLATE_NOOP returns its string unchanged, so each entry has the same text as key and
    // label, e.g. {"Settings", "Settings"}.
    for (const char* name : kSameNameApps)
        d.labels.append(MenuLabel{name, name});
    for (const char* name : kSameNameApplets)
        d.labels.append(MenuLabel{name, name});
    // "VtMessage" is shown as "SMS", and "MPK(6X1) applet" as "MPK(5X3) applet".
    for (const MenuLabel& l : kRenamed)
        d.labels.append(l);
    // One folder, whose key and label are both "tools".
    d.folderLabels = {{"tools", QT_TRANSLATE_NOOP("Esquin_Menu", "tools")}};
    // Pinned as they are built, so the last one listed ends first.
    d.pinnedFuncNames = QStringList{"Settings",
                                    "Contacts",
                                    "Call History",
                                    "Phone",
                                    "VtMessage",
                                    "BlackList",
                                    "Gallery",
                                    "Downloads",
                                    "Browser",
                                    "FileManager",
                                    "Account(Fixed) applet",
                                    "Account(6X1) applet",
                                    "Account(4X1) applet",
                                    "Account(2X1) applet"};

    // The module state the menu shares with the page; the Contacts and
    // Settings entries name page files, the contacts one while its bit is set.
    d.flags = &Esquin::flagConfig;
    d.contactsMask = PageGroupFlag::Contacts;
    // The data keeps the addresses of the module strings, not their values, so a file name set
    // after this static is built is still seen through them.
    d.phonebookConfigFile = &Esquin_phonebookConfigFile;
    d.settingsConfigFile = &Esquin_settingsConfigFile;
    // Called once, when the static data is first built.
    d.settingsSections = SettingsConfigFile::pageGroupSections();
    d.writesDisHomeButton = true;

    // The first list pairs an app's func-name with applet func-names, e.g. "Clock" with
    // "DigitalClock applet" and "AnalogClock applet". The second gives groups of apps, each with a
    // flag whose meaning rests in CheckRuleTable. Names are keys as the label table holds them, so
    // "MPK(6X1) applet" appears here rather than its label "MPK(5X3) applet".
    d.checkRules =
        CheckRuleTable::linked({{"MPK", {"MPK(6X1) applet", "MPK(4X1) applet", "MPK(2X1) applet"}},
                                {"Settings", {"SystemSettings(5X1) applet", "SystemSettings(3X1) applet"}},
                                {"Clock", {"DigitalClock applet", "AnalogClock applet"}},
                                {"Music", {"Music applet"}},
                                {"Browser", {"Bookmarks(3X2) applet"}},
                                {"Calendar", {"Calendar applet"}}},
                               {{{"Phone", "Conf", "Voice Mail"}, true}, {{"Gallery", "Camera"}, false}});
    d.asksAppletSize = true;
    return d;
}

} // namespace

const ProductMenuData& esquinMenuData()
{
    // A function-local static: built on the first call, once even with concurrent callers, and the
    // returned reference stays valid until the program ends.
    static const ProductMenuData data = makeEsquinMenuData();
    return data;
}

// Built from kSameNameApps and kShortTexts only, without kSameNameApplets, so most applet keys
// lose the word "applet". Here "MPK(6X1)" maps to "MPK(5X3)", while the menu data's table maps
// "MPK(6X1) applet" to "MPK(5X3) applet". "Calendar applet" and "Music applet" keep the word
// because the bare "Calendar" and "Music" are already keys from kSameNameApps.
const QVector<MenuLabel>& esquinShortLabels()
{
    // Filled once by the lambda on the first call and shared by every caller afterwards.
    static const QVector<MenuLabel> table = [] {
        QVector<MenuLabel> t;
        // Apps first, each with itself as text, then the short texts, in the order listed.
        for (const char* name : kSameNameApps)
            t.append(MenuLabel{name, name});
        for (const MenuLabel& l : kShortTexts)
            t.append(l);
        return t;
    }();
    return table;
}
