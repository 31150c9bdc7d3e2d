/*
 * Builds the Gorvid menu editor's data once, in gorvidMenuData. That data holds the translation
 * context, catalogue, icon prefix, label table, pinned entries and check rules, and it points into
 * the Gorvid page's flags and file names. The label table pairs each func-name with the source
 * text of its label in the Gorvid_Menu context. The check rules say which entries change their
 * check state together. The list of the shared editor's texts only feeds the translation tools,
 * and [[maybe_unused]] keeps the compiler from warning about an array nothing reads.
 */
#include "GorvidMenuData.h"

#include "GorvidFormerFiles.h"
#include "Gorvid_ConfigFlags.h"
#include "ProductMenuData.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// The shared editor's own texts, listed so that the translation tools file
// them under the Gorvid editor's context.
[[maybe_unused]] const char* const kGorvidEditorTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Select All"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Select"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Property:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Path:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "icon:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "icon-animation:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "display-name:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "other:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Mode:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "zoomin"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "zoomax"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "name:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "config-file:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "type:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "normal"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "zylapp"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "arg:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Boot:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Not boot"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Boot"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Boot after network connection"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Disable Home Button:"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "add3rdApp"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "delete"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "AddFolder"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Operation Error"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Can not move applet in to Folder,Place on top."),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "select icon dialog"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "/home"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Image File(*.png *.jpg *.bmp)"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Add Third Party Application"),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "Add Third-Party Application"),
    QT_TRANSLATE_NOOP(
        "Gorvid_Menu",
        "apk not supported or parse error, please contact with us to help resolve this problem."),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "The APK file cannot be copied into the package."),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "An application is being added. Please wait until it has been added."),
    QT_TRANSLATE_NOOP("Gorvid_Menu", "the import of an application")};

// The label table: each built-in entry's func-name and the source text of its
// label, the applications, then the applets. Only 16 of them are in the
// Gorvid catalogue; the others label entries an opened menu.xml brings.
const MenuLabel kLabels[] = {
    {"Settings", QT_TRANSLATE_NOOP("Gorvid_Menu", "Settings")},
    {"Contacts", QT_TRANSLATE_NOOP("Gorvid_Menu", "Contacts")},
    {"CallHistory", QT_TRANSLATE_NOOP("Gorvid_Menu", "CallHistory")},
    {"Phone", QT_TRANSLATE_NOOP("Gorvid_Menu", "Phone")},
    {"VtMessage", QT_TRANSLATE_NOOP("Gorvid_Menu", "SMS")},
    {"BlackList", QT_TRANSLATE_NOOP("Gorvid_Menu", "BlackList")},
    {"Vt Market", QT_TRANSLATE_NOOP("Gorvid_Menu", "Vt Market")},
    {"PNP", QT_TRANSLATE_NOOP("Gorvid_Menu", "PNP")},
    {"BroadsoftXmpp", QT_TRANSLATE_NOOP("Gorvid_Menu", "BS-IM&P")},
    {"Gallery", QT_TRANSLATE_NOOP("Gorvid_Menu", "Gallery")},
    {"Music", QT_TRANSLATE_NOOP("Gorvid_Menu", "Music")},
    {"Email", QT_TRANSLATE_NOOP("Gorvid_Menu", "Email")},
    {"Diagnosis", QT_TRANSLATE_NOOP("Gorvid_Menu", "Diagnosis")},
    {"Downloads", QT_TRANSLATE_NOOP("Gorvid_Menu", "Downloads")},
    {"Browser", QT_TRANSLATE_NOOP("Gorvid_Menu", "Browser")},
    {"IP Location", QT_TRANSLATE_NOOP("Gorvid_Menu", "IP Location")},
    {"Lync Setup", QT_TRANSLATE_NOOP("Gorvid_Menu", "Lync Setup")},
    {"FileManager", QT_TRANSLATE_NOOP("Gorvid_Menu", "FileManager")},
    {"Calendar", QT_TRANSLATE_NOOP("Gorvid_Menu", "Calendar")},
    {"Calculator", QT_TRANSLATE_NOOP("Gorvid_Menu", "Calculator")},
    {"Clock", QT_TRANSLATE_NOOP("Gorvid_Menu", "Clock")},
    {"Backup", QT_TRANSLATE_NOOP("Gorvid_Menu", "Backup")},
    {"User Guide", QT_TRANSLATE_NOOP("Gorvid_Menu", "User Guide")},
    {"Google Settings", QT_TRANSLATE_NOOP("Gorvid_Menu", "Google Settings")},
    {"Speedtest", QT_TRANSLATE_NOOP("Gorvid_Menu", "Speedtest")},
    {"Recording", QT_TRANSLATE_NOOP("Gorvid_Menu", "Recording")},
    {"Schedule", QT_TRANSLATE_NOOP("Gorvid_Menu", "Schedule")},
    {"Call", QT_TRANSLATE_NOOP("Gorvid_Menu", "Call")},
    {"Camera", QT_TRANSLATE_NOOP("Gorvid_Menu", "Camera")},
    {"Conf", QT_TRANSLATE_NOOP("Gorvid_Menu", "Conf")},
    {"FTPServer", QT_TRANSLATE_NOOP("Gorvid_Menu", "FTPServer")},
    {"MPK", QT_TRANSLATE_NOOP("Gorvid_Menu", "MPK")},
    {"Recorder", QT_TRANSLATE_NOOP("Gorvid_Menu", "Recorder")},
    {"Voice Mail", QT_TRANSLATE_NOOP("Gorvid_Menu", "Voice Mail")},
    {"MPK(6X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "MPK(5X3) applet")},
    {"MPK(4X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "MPK(4X3) applet")},
    {"MPK(2X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "MPK(2X3) applet")},
    {"DigitalClock applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "DigitalClock applet")},
    {"AnalogClock applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "AnalogClock applet")},
    {"Calendar applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Calendar applet")},
    {"Music applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Music applet")},
    {"SystemSettings(5X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "SystemSettings(5X1) applet")},
    {"SystemSettings(3X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "SystemSettings(3X1) applet")},
    {"RSSNews applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "RSSNews applet")},
    {"Bookmarks(3X2) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Bookmarks(3X2) applet")},
    {"WeatherForecast applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "WeatherForecast applet")},
    {"Account(Fixed) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Account(Fixed) applet")},
    {"Account(6X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Account(5X3) applet")},
    {"Account(4X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Account(5X2) applet")},
    {"Account(2X1) applet", QT_TRANSLATE_NOOP("Gorvid_Menu", "Account(3X2) applet")},
};

// Each rule's entries go both ways where the product lists both states.
// The MPK, system-settings and clock partners are named without " applet",
// so with this product's names they reach no entry.
CheckRuleTable gorvidCheckRules()
{
    // Splits a |-separated list of names, e.g. "MPK(6X1)|MPK(4X1)|MPK(2X1)" gives three names, and
    // a name with no bar gives a list of one.
    const auto list = [](const char* names) { return QString::fromLatin1(names).split(QLatin1Char('|')); };
    // The eight rules come in pairs. In each pair the first rule has the single entry as its
    // trigger with false, and the second has the partners as triggers with true and the single
    // entry as target.
    QVector<CheckRule> rules = {
        {list("MPK"), false, list("MPK(6X1)|MPK(4X1)|MPK(2X1)"), false},
        {list("MPK(6X1)|MPK(4X1)|MPK(2X1)"), true, list("MPK"), false},
        {list("Settings"), false, list("SystemSettings(5X1)|SystemSettings(3X1)"), false},
        {list("SystemSettings(5X1)|SystemSettings(3X1)"), true, list("Settings"), false},
        {list("Clock"), false, list("DigitalClock|AnalogClock"), false},
        {list("DigitalClock|AnalogClock"), true, list("Clock"), false},
        {list("Music"), false, list("Music applet"), false},
        {list("Music applet"), true, list("Music"), false},
    };
    // The call group: Call takes Conf and Voice Mail along, the other two
    // take Phone, which this product's catalogue does not have.
    const struct
    {
        // One entry name, used as the whole trigger list.
        const char* trigger;
        // A |-separated list, split by list() into the rule's targets.
        const char* targets;
    } kBothWays[] = {{"Call", "Conf|Voice Mail"},
                     {"Conf", "Phone|Voice Mail"},
                     {"Voice Mail", "Phone|Conf"},
                     {"Gallery", "Camera"},
                     {"Camera", "Gallery"}};
    // Each row becomes two rules that differ only in state. For example, Gallery gives one rule
    // with false and one with true, both targeting Camera. The five rows add ten rules to the
    // eight above.
    for (const auto& r : kBothWays) {
        // State runs false then true, so each row's false rule comes first in the table.
        for (bool state : {false, true})
            rules.append({list(r.trigger), state, list(r.targets), false});
    }
    // The table holds the eighteen rules in order: the eight paired rules, then the ten both-way
    // ones.
    return CheckRuleTable(rules);
}

// Fills a ProductMenuData field by field; gorvidMenuData runs it once and keeps the result.
ProductMenuData makeGorvidMenuData()
{
    ProductMenuData d;
    // The same context string that the label table, the folder label and the editor's text list
    // are filed under.
    d.trContext = "Gorvid_Menu";
    // Paths starting with ":/" name Qt resources built into the program, not files on disk.
    d.catalogueResource = QStringLiteral(":/Gorvid_menuAll.xml");
    d.menuVersion = QStringLiteral("6");
    // The icon paths of the entries start with this prefix.
    d.iconPrefix = QStringLiteral(":/menuicon/Gorvid_");

    // Copies the whole label table in its order, applications before applets, so the vector's
    // length follows the array's.
    d.labels = QVector<MenuLabel>(std::begin(kLabels), std::end(kLabels));
    // The one folder label: the folder named tools, labelled with its translated text.
    d.folderLabels = {{"tools", QT_TRANSLATE_NOOP("Gorvid_Menu", "tools")}};
    // Pinned as they are built, so the last one listed ends first.
    d.pinnedFuncNames = QStringLiteral("Settings|Contacts|CallHistory|Phone|VtMessage|BlackList|Gallery|"
                                       "Downloads|Browser|FileManager|Account(Fixed) applet|"
                                       "Account(6X1) applet|Account(4X1) applet|Account(2X1) applet")
                            .split(QLatin1Char('|'));

    // Shared with the Gorvid page: the flags byte, whose contacts bit decides
    // whether the Contacts entry names its file, and the two file names an
    // opened menu.xml gives.
    d.flags = &Gorvid::flagConfig;
    d.contactsMask = Gorvid::PageFlag::Contacts;
    // Pointers, not copies: the menu reader writes into the module-wide names and the pages read
    // them later, so both see the same strings.
    d.phonebookConfigFile = &Gorvid_phonebookConfigFile;
    d.settingsConfigFile = &Gorvid_settingsConfigFile;
    // Ties each settings section name to the page bit of its Gorvid page and that page's file
    // name, e.g. system-settings to PageFlag::System and system_config.xml.
    d.settingsSections = {
        {"system-settings", Gorvid::PageFlag::System, "system_config.xml", true},
        {"peripheral-settings", Gorvid::PageFlag::Peripheral, "peripheral_config.xml", true},
    };

    // Built here once, since makeGorvidMenuData itself runs only once.
    d.checkRules = gorvidCheckRules();
    d.rulesOnItemChanged = true;
    // The switches below pick among the shared editor's behaviours. Gorvid shows no property panel
    // and no Add Folder offer, and it knows imported applications by their APK name.
    d.thirdAppCarriesPackage = false;
    d.importsKnownByApkName = true;
    d.newEntriesWithoutHideHidden = true;
    d.showsPropertyPanel = false;
    d.offersAddFolder = false;
    return d;
}

} // namespace

const ProductMenuData& gorvidMenuData()
{
    // A function-local static is built on the first call and initialised thread-safely under
    // C++11; later calls return the same object.
    static const ProductMenuData data = makeGorvidMenuData();
    return data;
}
