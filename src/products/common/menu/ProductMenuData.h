#pragma once
// Everything a product's launcher menu editor differs in that is data: its
// catalogue and labels, the rows pinned to the top, the linked-entry rules,
// the settings_config.xml sections, the page-file names its menu.xml carries
// and the module state it shares with its product page. The shared readers,
// writer and editor take one of these; each product fills its own.

#include "ApkProbe.h"
#include "CheckRuleTable.h"
#include "SettingsConfigFile.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

// A built-in entry's func-name and the source text of its label. Both are
// plain literals so that the label can be translated in the product's context.
struct MenuLabel
{
    const char* funcName;
    const char* displayText;
};

// A value of the screensaver choice and the func-name of its entry.
struct MenuScreensaverChoice
{
    unsigned char value;
    const char* funcName;
};

struct ProductMenuData
{
    const char* trContext = ""; // translation context: the product's editor class
    QString catalogueResource;  // the compiled-in catalogue of built-in entries
    QString menuVersion;        // the version attribute of menu.xml
    QString iconPrefix;         // built-in row icon: prefix + picture name + ".png"
    // Values most products share; a product sets only those it has otherwise.
    QString linkIconFolder = QStringLiteral("./config/");        // link icon: folder + label + ".png"
    QString newFolderIcon = QStringLiteral("./config/file.png"); // the icon a new folder is offered

    QVector<MenuLabel> labels;       // built-in entries
    QVector<MenuLabel> folderLabels; // folder names that are retranslated too
    QStringList pinnedFuncNames;     // rows moved to the top as the catalogue builds them

    // Entries whose config-file names a page file of the package.
    QString contactsFuncName = QStringLiteral("Contacts");
    QString contactsDefaultFile = QStringLiteral("phonebook_config.xml");
    unsigned char contactsMask = 0; // the contacts page's bit of the flags byte
    QString settingsFuncName = QStringLiteral("Settings");
    QString settingsDefaultFile = QStringLiteral("settings_config.xml");

    // Module state of the product, shared with its page and settings pages.
    // Without a flags byte the contacts entry always names its file, every
    // settings section is written whole and settings_config.xml is never
    // read back.
    unsigned char* flags = nullptr;
    QString* phonebookConfigFile = nullptr;
    QString* settingsConfigFile = nullptr;

    QVector<SettingsConfigSection> settingsSections;
    bool writesDisHomeButton = false;

    CheckRuleTable checkRules;
    QVector<MenuScreensaverChoice> screensaverChoices = {
        {1, "flickr"}, {2, "phanfare"}, {4, "photobucket"}, {8, "world_photo"}};
    // Applets whose display name cannot be edited.
    QStringList appletsWithoutDisplayName = {
        QStringLiteral("Contacts_applet"), QStringLiteral("internetradio_applet"),
        QStringLiteral("news_videos_applet"), QStringLiteral("BLF_applet")};
    // An imported APK that carries a home-screen widget makes the editor ask
    // the widget's size and announce it to the layout as a second entry.
    bool asksAppletSize = false;
    // The context menu offers a new folder (under this command's name);
    // without it folders come only from an opened menu.xml.
    bool offersAddFolder = true;
    QString addFolderAction = QStringLiteral("addFolder");
    // The check rules run on every change of an entry (any column, any
    // role) instead of on a click in the tree; the states a rule sets run
    // the rules of their entries in turn.
    bool rulesOnItemChanged = false;
    // A further application's element carries its package and class.
    bool thirdAppCarriesPackage = true;
    // The layout knows an imported application by its APK's base name (its
    // func-name), announced once at the import; otherwise by its display
    // name, announced at the import and at every read.
    bool importsKnownByApkName = false;
    // A link, market entry or further application that a file adds without
    // a "hide" of its own starts hidden instead of without a check state.
    bool newEntriesWithoutHideHidden = false;
    // Entries start with the phone by a boot value; without it the panel
    // offers no boot choice (nor the home button) and hiding writes none.
    bool usesBoot = true;
    // A change of an entry that carries a home-screen widget is reported
    // for the widget's name first, then for the entry's.
    bool reportsAppletName = false;
    // Entries carry a widget of their own (applet-name, its package and
    // class, its cells) in the catalogue and in menu.xml.
    bool entriesCarryWidgets = false;
    // An applet is an entry whose func-name holds "_applet", whatever its
    // kind; otherwise an entry of an applet kind.
    bool appletRowsByFuncName = false;
    // An imported application's widget keeps the size the user gave on the
    // application's entry.
    bool keepsImportedWidgetSize = false;
    // How the product reads an imported APK's manifest.
    ApkProbe::Rules apkRules;
    // The "other:" group of the property panel stands beside the tree;
    // without it the whole panel stays out of sight and the product may put
    // a group of its own there.
    bool showsPropertyPanel = true;
    // The editor's size; a fixed one also bounds it in the page's layout.
    QSize editorSize = QSize(800, 480);
    bool fixedEditorSize = false;
    // The tree's least width, so that long entry names (the applets' sizes
    // at their end) show whole beside the property panel; 0 leaves it to
    // the layout.
    int treeMinimumWidth = 0;

    // The label row of funcName (exact, case-sensitive), or nullptr.
    const MenuLabel* labelOf(const QString& funcName) const;
    const MenuLabel* folderLabelOf(const QString& funcName) const;
};
