/*
 * Describes the Fenzic launcher menu as one ProductMenuData value, built once and shared. makeData
 * sets the translation context, the catalogue resource, the version and icon paths, a key-to-label
 * table, the pinned entries and the check rules. It ties the data to module state by pointer: the
 * flags byte and the phonebook and settings file names are read where they live, so later changes
 * reach the menu. The labels stay untranslated here and belong to the Fenzic_Menu context, the
 * same one the editor's text list uses.
 */
#include "FenzicMenuData.h"

#include "ConfigTabData.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_ConfigFlags.h"
#include "ProductMenuData.h"

#include <QCoreApplication>

namespace {

// Texts the shared editor shows, listed here so that the translation tools
// file them under the Fenzic editor's context.
[[maybe_unused]] const char* const kEditorTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Select All"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Select"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Property:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Path:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Browse"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "icon:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "icon-animation:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "display-name:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "other:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Mode:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "zoomin"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "zoomax"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "name:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "config-file:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "type:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "normal"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "zylapp"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "arg:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Boot:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Not boot"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Boot"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Boot after network connection"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Disable Home Button:"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "addFolder"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "add3rdApp"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "delete"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "AddFolder"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Hide main app"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Hide main app may cause system instability"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Operation Error"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Can not move applet in to Folder,Place on top."),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "select icon dialog"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "/home"),
    QT_TRANSLATE_NOOP("Fenzic_Menu", "Image File(*.png *.jpg *.bmp)"),
};

ProductMenuData makeData()
{
    // Turns a brace list of literals into a QStringList; QLatin1String suits these plain ASCII
    // names.
    auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* s : list)
            out << QLatin1String(s);
        return out;
    };
    ProductMenuData d;
    // This has to equal the context given to every QT_TRANSLATE_NOOP in this file, or the
    // translated labels would not be found.
    d.trContext = "Fenzic_Menu";
    // The leading colon makes this a path in the Qt resource system, not a file on disk.
    d.catalogueResource = QStringLiteral(":/Fenzic_menuAll.xml");
    d.menuVersion = QStringLiteral("4");
    d.iconPrefix = QStringLiteral(":/menuicon/Fenzic_");
    // These two are relative paths, resolved against the process's working directory, unlike the
    // resource paths above.
    d.linkIconFolder = QStringLiteral("./config/");
    d.newFolderIcon = QStringLiteral("./config/file.png");

    // Keys are catalogue names and values are English source texts in the Fenzic_Menu context.
    // Some labels differ from their key, e.g. VtMessage becomes SMS and MPK(6X1) applet becomes
    // MPK(4X4) applet.
    d.labels = {
        {"Settings", QT_TRANSLATE_NOOP("Fenzic_Menu", "Settings")},
        {"Contacts", QT_TRANSLATE_NOOP("Fenzic_Menu", "Contacts")},
        {"Call History", QT_TRANSLATE_NOOP("Fenzic_Menu", "Call History")},
        {"Phone", QT_TRANSLATE_NOOP("Fenzic_Menu", "Phone")},
        {"VtMessage", QT_TRANSLATE_NOOP("Fenzic_Menu", "SMS")},
        {"BlackList", QT_TRANSLATE_NOOP("Fenzic_Menu", "BlackList")},
        {"VT Market", QT_TRANSLATE_NOOP("Fenzic_Menu", "VT Market")},
        {"PNP", QT_TRANSLATE_NOOP("Fenzic_Menu", "PNP")},
        {"BroadsoftXmpp", QT_TRANSLATE_NOOP("Fenzic_Menu", "BS-IM&P")},
        {"Gallery", QT_TRANSLATE_NOOP("Fenzic_Menu", "Gallery")},
        {"Music", QT_TRANSLATE_NOOP("Fenzic_Menu", "Music")},
        {"Email", QT_TRANSLATE_NOOP("Fenzic_Menu", "Email")},
        {"Diagnosis", QT_TRANSLATE_NOOP("Fenzic_Menu", "Diagnosis")},
        {"Downloads", QT_TRANSLATE_NOOP("Fenzic_Menu", "Downloads")},
        {"Browser", QT_TRANSLATE_NOOP("Fenzic_Menu", "Browser")},
        {"IP Location", QT_TRANSLATE_NOOP("Fenzic_Menu", "IP Location")},
        {"Lync Setup", QT_TRANSLATE_NOOP("Fenzic_Menu", "Lync Setup")},
        {"FileManager", QT_TRANSLATE_NOOP("Fenzic_Menu", "FileManager")},
        {"Calendar", QT_TRANSLATE_NOOP("Fenzic_Menu", "Calendar")},
        {"Calculator", QT_TRANSLATE_NOOP("Fenzic_Menu", "Calculator")},
        {"Clock", QT_TRANSLATE_NOOP("Fenzic_Menu", "Clock")},
        {"Backup", QT_TRANSLATE_NOOP("Fenzic_Menu", "Backup")},
        {"Camera", QT_TRANSLATE_NOOP("Fenzic_Menu", "Camera")},
        {"Conf", QT_TRANSLATE_NOOP("Fenzic_Menu", "Conf")},
        {"FTPServer", QT_TRANSLATE_NOOP("Fenzic_Menu", "FTPServer")},
        {"MPK", QT_TRANSLATE_NOOP("Fenzic_Menu", "MPK")},
        {"Recorder", QT_TRANSLATE_NOOP("Fenzic_Menu", "Recorder")},
        {"Voice Mail", QT_TRANSLATE_NOOP("Fenzic_Menu", "Voice Mail")},
        {"MPK(6X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "MPK(4X4) applet")},
        {"MPK(4X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "MPK(3X4) applet")},
        {"MPK(2X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "MPK(2X4) applet")},
        {"DigitalClock applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "DigitalClock applet")},
        {"AnalogClock applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "AnalogClock applet")},
        {"Calendar applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Calendar applet")},
        {"Music applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Music applet")},
        {"SystemSettings(5X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "SystemSettings(5X1) applet")},
        {"SystemSettings(3X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "SystemSettings(3X1) applet")},
        {"RSSNews applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "RSSNews applet")},
        {"PhoneWidget applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "PhoneWidget applet")},
        {"Bookmarks(2X2) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Bookmarks(2X2) applet")},
        {"WeatherForecast applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "WeatherForecast applet")},
        {"Account(Fixed) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Account(Fixed) applet")},
        {"Account(6X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Account(4X3) applet")},
        {"Account(4X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Account(4X2) applet")},
        {"Account(2X1) applet", QT_TRANSLATE_NOOP("Fenzic_Menu", "Account(2X2) applet")},
    };
    d.folderLabels = {{"tools", QT_TRANSLATE_NOOP("Fenzic_Menu", "tools")}};
    // Fourteen names: ten applications and the four account applets, each of which also has a
    // label above.
    d.pinnedFuncNames = names({"Settings", "Contacts", "Call History", "Phone", "VtMessage", "BlackList",
                               "Gallery", "Downloads", "Browser", "FileManager", "Account(Fixed) applet",
                               "Account(6X1) applet", "Account(4X1) applet", "Account(2X1) applet"});

    // The module state the menu shares with the page; the Contacts and
    // Settings entries name page files, the contacts one while its bit is set.
    d.flags = &Fenzic::flagConfig;
    d.contactsMask = PageGroupFlag::Contacts;
    // These are pointers, not copies, so the menu always sees the current module-wide names, which
    // the menu.xml reader and the pages also use.
    d.phonebookConfigFile = &Fenzic_phonebookConfigFile;
    d.settingsConfigFile = &Fenzic_settingsConfigFile;
    d.settingsSections = SettingsConfigFile::pageGroupSections();
    d.writesDisHomeButton = true;

    // The first list pairs six catalogue applications with the applets listed under them, e.g. MPK
    // with its three MPK applets. The second holds two name groups, each with a flag: Phone, Conf
    // and Voice Mail with true, and Gallery and Camera with false.
    d.checkRules =
        CheckRuleTable::linked({{"MPK", {"MPK(6X1) applet", "MPK(4X1) applet", "MPK(2X1) applet"}},
                                {"Settings", {"SystemSettings(5X1) applet", "SystemSettings(3X1) applet"}},
                                {"Clock", {"DigitalClock applet", "AnalogClock applet"}},
                                {"Music", {"Music applet"}},
                                {"Browser", {"Bookmarks(2X2) applet"}},
                                {"Calendar", {"Calendar applet"}}},
                               {{{"Phone", "Conf", "Voice Mail"}, true}, {{"Gallery", "Camera"}, false}});
    return d;
}

} // namespace

const ProductMenuData& fenzicMenuData()
{
    // Built on the first call only; every later call returns the same object.
    static const ProductMenuData data = makeData();
    return data;
}
