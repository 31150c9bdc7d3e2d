/*
 * Assembles the Halvic product's data for the shared menu editor and hands it out from a single
 * static. kHalvicEditorTexts only files the editor's texts for translation under the Halvic_Menu
 * context; kLabels pairs each built-in func-name with the source text of its label.
 * makeHalvicMenuData fills a ProductMenuData with the catalogue resource, labels, pinned entries,
 * settings_config.xml sections, check rules and editor geometry, and points it at the module-wide
 * flags byte and the two file-name strings of HalvicFormerFiles, so the editor and the Halvic page
 * read and write the same state. halvicMenuData builds the record on the first call and returns
 * that one afterwards.
 */
#include "HalvicMenuData.h"

#include "ConfigTabData.h"
#include "HalvicFormerFiles.h"
#include "Halvic_ConfigFlags.h"
#include "ProductMenuData.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// The shared editor's own texts, listed so that the translation tools file
// them under the Halvic editor's context.
[[maybe_unused]] const char* const kHalvicEditorTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_Menu", "Select All"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Select"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Property:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Path:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Browse"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "icon:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "icon-animation:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "display-name:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "other:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Mode:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "zoomin"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "zoomax"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "name:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "config-file:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "type:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "normal"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "zylapp"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "arg:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Boot:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Not boot"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Boot"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Boot after network connection"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Disable Home Button:"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "add3rdApp"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "delete"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "AddFolder"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Hide main app"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Hide main app may cause system instability"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Operation Error"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Can not move applet in to Folder,Place on top."),
    QT_TRANSLATE_NOOP("Halvic_Menu", "select icon dialog"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "/home"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Halvic_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Halvic_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Halvic_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Halvic_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Halvic_Menu", "the import of an application")};

// The label table: each built-in entry's func-name and the source text of its
// label, the applications, then the applets. Fewer than half of them are in
// the Halvic catalogue; the others label entries an opened menu.xml brings.
const MenuLabel kLabels[] = {
    {"Settings", QT_TRANSLATE_NOOP("Halvic_Menu", "Settings")},
    {"Contacts", QT_TRANSLATE_NOOP("Halvic_Menu", "Contacts")},
    {"CallHistory", QT_TRANSLATE_NOOP("Halvic_Menu", "CallHistory")},
    {"Schedule", QT_TRANSLATE_NOOP("Halvic_Menu", "Schedule")},
    {"Information", QT_TRANSLATE_NOOP("Halvic_Menu", "Information")},
    {"Phone", QT_TRANSLATE_NOOP("Halvic_Menu", "Phone")},
    {"VtMessage", QT_TRANSLATE_NOOP("Halvic_Menu", "SMS")},
    {"BlackList", QT_TRANSLATE_NOOP("Halvic_Menu", "BlackList")},
    {"VT Market", QT_TRANSLATE_NOOP("Halvic_Menu", "VT Market")},
    {"User helper", QT_TRANSLATE_NOOP("Halvic_Menu", "User helper")},
    {"PNP", QT_TRANSLATE_NOOP("Halvic_Menu", "PNP")},
    {"BroadsoftXmpp", QT_TRANSLATE_NOOP("Halvic_Menu", "BS-IM&P")},
    {"Gallery", QT_TRANSLATE_NOOP("Halvic_Menu", "Gallery")},
    {"Music", QT_TRANSLATE_NOOP("Halvic_Menu", "Music")},
    {"Email", QT_TRANSLATE_NOOP("Halvic_Menu", "Email")},
    {"Diagnosis", QT_TRANSLATE_NOOP("Halvic_Menu", "Diagnosis")},
    {"Downloads", QT_TRANSLATE_NOOP("Halvic_Menu", "Downloads")},
    {"Browser", QT_TRANSLATE_NOOP("Halvic_Menu", "Browser")},
    {"IP Location", QT_TRANSLATE_NOOP("Halvic_Menu", "IP Location")},
    {"Lync Setup", QT_TRANSLATE_NOOP("Halvic_Menu", "Lync Setup")},
    {"File Manager", QT_TRANSLATE_NOOP("Halvic_Menu", "File Manager")},
    {"Calendar", QT_TRANSLATE_NOOP("Halvic_Menu", "Calendar")},
    {"Calculator", QT_TRANSLATE_NOOP("Halvic_Menu", "Calculator")},
    {"Clock", QT_TRANSLATE_NOOP("Halvic_Menu", "Clock")},
    {"Backup", QT_TRANSLATE_NOOP("Halvic_Menu", "Backup")},
    {"Camera", QT_TRANSLATE_NOOP("Halvic_Menu", "Camera")},
    {"Conference", QT_TRANSLATE_NOOP("Halvic_Menu", "Conference")},
    {"FTP Server", QT_TRANSLATE_NOOP("Halvic_Menu", "FTP Server")},
    {"MPK", QT_TRANSLATE_NOOP("Halvic_Menu", "MPK")},
    {"Recorder", QT_TRANSLATE_NOOP("Halvic_Menu", "Recorder")},
    {"Voice Mail", QT_TRANSLATE_NOOP("Halvic_Menu", "Voice Mail")},
    {"MPK (5x3) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "MPK (5x3) applet")},
    {"MPK (4x3) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "MPK (4x3) applet")},
    {"MPK (2x3) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "MPK (2x3) applet")},
    {"DigitalClock applet", QT_TRANSLATE_NOOP("Halvic_Menu", "DigitalClock applet")},
    {"AnalogClock applet", QT_TRANSLATE_NOOP("Halvic_Menu", "AnalogClock applet")},
    {"Calendar applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Calendar applet")},
    {"Music applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Music applet")},
    {"Setting DND (1x1) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Setting DND (1x1) applet")},
    {"System Setting (2x1) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "System Setting (2x1) applet")},
    {"System Setting (3x1) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "System Setting (3x1) applet")},
    {"RSSNews applet", QT_TRANSLATE_NOOP("Halvic_Menu", "RSSNews applet")},
    {"Bookmark (3x2) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Bookmark (3x2) applet")},
    {"Weather Forecast (3x3) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Weather Forecast (3x3) applet")},
    {"Account Call Forwarding Setup (3x3) applet",
     QT_TRANSLATE_NOOP("Halvic_Menu", "Account Call Forwarding Setup (3x3) applet")},
    {"Account name (Fixed) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Account name (Fixed) applet")},
    {"Account name (5x3) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Account name (5x3) applet")},
    {"Account name (5x2) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Account name (5x2) applet")},
    {"Account name (3x2) applet", QT_TRANSLATE_NOOP("Halvic_Menu", "Account name (3x2) applet")},
};

// The settings_config.xml sections, in the Halvic file's order: no task bar,
// screen saver or key-tone section (the contacts bit travels in menu.xml).
QVector<SettingsConfigSection> halvicSettingsSections()
{
    using namespace PageGroupFlag;
    // Seven sections, each with its name, page-group bit, file name and a flag: desktop-settings
    // and layout-settings both fall under the Layout bit, fivewidgetorder-settings and actconfig
    // under Other, and account-settings carries no bit at all (0).
    return {
        {"account-settings", 0, "", false},
        {"language-settings", Language, "language_config.xml", true},
        {"background-settings", Screen, "background_config.xml", true},
        {"desktop-settings", Layout, "desktop_config.xml", false},
        {"layout-settings", Layout, "layout_config.xml", true},
        {"fivewidgetorder-settings", Other, "fivewidgetorder_config.xml", true},
        {"actconfig", Other, "act_config.xml", false},
    };
}

// Fills the record by value; only halvicMenuData calls it, once.
ProductMenuData makeHalvicMenuData()
{
    ProductMenuData d;
    // Every label and text above was filed under this same context string, so a different value
    // here would look them up where no translation of them is kept.
    d.trContext = "Halvic_Menu";
    d.catalogueResource = QStringLiteral(":/Halvic_menuAll.xml");
    d.menuVersion = QStringLiteral("7");
    d.iconPrefix = QStringLiteral(":/menuicon/Halvic_");

    // Copies all 49 rows of kLabels in their order, 31 applications then 18 applets; a row added
    // to the table needs no change here.
    d.labels = QVector<MenuLabel>(std::begin(kLabels), std::end(kLabels));
    // The only folder with a label of its own is "tools".
    d.folderLabels = {{"tools", QT_TRANSLATE_NOOP("Halvic_Menu", "tools")}};
    // Pinned as they are built, so the last one listed ends first.
    d.pinnedFuncNames =
        QStringLiteral("Settings|Contacts|CallHistory|Phone|VtMessage|BlackList|Gallery|Downloads|"
                       "Browser|File Manager|Account name (Fixed) applet|Account name (5x3) applet|"
                       "Account name (5x2) applet|Account name (3x2) applet")
            .split(QLatin1Char('|'));

    // Shared with the Halvic page: the flags byte, whose contacts bit decides
    // whether the Contacts entry names its file, and the two file names an
    // opened menu.xml gives.
    d.flags = &Halvic::flagConfig;
    // The bit of *flags that stands for the contacts page; the editor tests it to decide whether
    // the Contacts entry names its file.
    d.contactsMask = PageGroupFlag::Contacts;
    // Pointers to the module-wide strings of HalvicFormerFiles: they outlive any page, so the
    // record may keep them, and a menu.xml read through the editor fills the very strings the
    // contacts page later takes.
    d.phonebookConfigFile = &Halvic_phonebookConfigFile;
    d.settingsConfigFile = &Halvic_settingsConfigFile;
    // Copies the section list, so this record keeps its own seven entries.
    d.settingsSections = halvicSettingsSections();

    // No calendar rule; the three call entries go together.
    d.checkRules = CheckRuleTable::linked(
        {{"MPK", {"MPK (5x3) applet", "MPK (4x3) applet", "MPK (2x3) applet"}},
         {"Settings",
          {"Setting DND (1x1) applet", "System Setting (2x1) applet", "System Setting (3x1) applet"}},
         {"Clock", {"DigitalClock applet", "AnalogClock applet"}},
         {"Music", {"Music applet"}},
         {"Browser", {"Bookmark (3x2) applet"}}},
        {{{"Phone", "Conference", "Voice Mail"}, true}, {{"Gallery", "Camera"}, false}});
    d.offersAddFolder = false;
    // The longest applet name, "Account Call Forwarding Setup (3x3) applet",
    // shows whole in the tree, and the panel beside it keeps its captions:
    // nearly the window's width.
    d.editorSize = QSize(828, 440);
    // The fixed size keeps the 828-pixel width the longest applet name needs in the tree plus the
    // panel beside it.
    d.fixedEditorSize = true;
    // With the 828-pixel editor, a 425-pixel tree leaves at most 403 pixels for the panel.
    d.treeMinimumWidth = 425;
    return d;
}

} // namespace

const ProductMenuData& halvicMenuData()
{
    // A function-local static: the first call builds it, and every later call returns the same
    // record, whose pointers into the module-wide strings stay valid with it.
    static const ProductMenuData data = makeHalvicMenuData();
    return data;
}
