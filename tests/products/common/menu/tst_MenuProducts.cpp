// The launcher menu machinery run over each product's menu data: catalogue
// order and labels, menu.xml version, settings_config.xml sections, the
// linked-entry rules and the boot choices. A row of each table is one product.
//
// The products' data sets are plain data with their module globals; this
// test links every product, so that each is checked by the same code.
#include "DelmorFormerFiles.h"
#include "DelmorMenuData.h"
#include "EsquinFormerFiles.h"
#include "EsquinMenuData.h"
#include "Esquin_ConfigFlags.h"
#include "FenzicFormerFiles.h"
#include "FenzicMenuData.h"
#include "Fenzic_ConfigFlags.h"
#include "GorvidFormerFiles.h"
#include "GorvidMenuData.h"
#include "Gorvid_ConfigFlags.h"
#include "HalvicFormerFiles.h"
#include "HalvicMenuData.h"
#include "Halvic_ConfigFlags.h"
#include "ProductMenuData.h"
#include "SettingsConfigFile.h"

#include "AppGlobals.h"
#include "MenuEditor.h"
#include "MenuNames.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "MenuXmlReader.h"
#include "MenuXmlWriter.h"
#include "OutsidePicture.h"
#include "SaveProblem.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDomDocument>
#include <memory>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// One row of the product table. The tests look a row up by name through product(), call its data
// function whenever they need the menu data, and reach the module's two config file name strings
// through pointers so that resetModule can clear them between pages.
struct Product
{
    // Both the key that product() matches exactly against a table's productName column and the
    // name of the _data row that rowPerProduct and the loops below create.
    const char* name;
    // A function rather than a stored reference, so each call such as p.data().flags reaches the
    // data the product's module holds at that moment.
    const ProductMenuData& (*data)();
    // Points at the product's module-level string. resetModule clears it so that a name left by
    // one test or cycle cannot reach the next one.
    QString* phonebookFile;
    QString* settingsFile;
    const char* hidden;  // an application of the catalogue, hidden by the tests
    const char* withArg; // another, given an argument or dragged
};

// Five products, in this order. Every _data function that loops over kProducts, and rowPerProduct,
// creates its rows in this order. Delmor names its two test entries differently from the other
// four products, which all use Downloads and Browser.
const Product kProducts[] = {
    {"fenzic", &fenzicMenuData, &Fenzic_phonebookConfigFile, &Fenzic_settingsConfigFile, "Downloads", "Browser"},
    {"esquin", &esquinMenuData, &Esquin_phonebookConfigFile, &Esquin_settingsConfigFile, "Downloads", "Browser"},
    {"halvic", &halvicMenuData, &Halvic_phonebookConfigFile, &Halvic_settingsConfigFile, "Downloads", "Browser"},
    {"gorvid", &gorvidMenuData, &Gorvid_phonebookConfigFile, &Gorvid_settingsConfigFile, "Downloads", "Browser"},
    {"delmor", &delmorMenuData, &Delmor_phonebookConfigFile, &Delmor_settingsConfigFile, "DownloadProviderUi",
     "webbrowser"},
};

// Linear search by exact, case-sensitive name. Every productName a table supplies comes from
// kProducts or from literals that match it, so the loop is expected to find a row.
const Product& product(const QString& name)
{
    for (const Product& p : kProducts) {
        if (name == QLatin1String(p.name))
            return p;
    }
    // qFatal aborts the whole test run and does not return, which is why no return statement
    // follows. A misspelt product name in a _data table ends the run here instead of reading past
    // the table.
    qFatal("no product %s", qPrintable(name));
}

// Resets the module state a product keeps between pages.
void resetModule(const Product& p)
{
    // Only products whose data has a flags pointer get their byte reset. It is set to 0xFF, every
    // bit on, which is the same byte the writes below pass as "all". A null pointer is skipped.
    if (p.data().flags)
        *p.data().flags = 0xFF;
    // Both config file names go back to empty, so the next editor starts as if no package had
    // named a phonebook or settings file.
    p.phonebookFile->clear();
    p.settingsFile->clear();
}

// The shared editor with a product's data and no dialogs of its own.
class ProductMenu : public MenuEditor
{
public:
    // Builds the shared editor over a freshly created MenuTreeWidget. The tests then reach the
    // tree only through treeWidget().
    explicit ProductMenu(const ProductMenuData& d) : MenuEditor(d, new MenuTreeWidget) {}

    // Reads a menu.xml of that content, then shows the editor.
    bool readShown(const QByteArray& xml)
    {
        ::writeFile(QStringLiteral("tmp/menu.xml"), xml);
        // If the file cannot be read, the editor is neither sized nor shown, and the caller's
        // QVERIFY fails on the false return.
        if (!readFile(QStringLiteral("tmp/menu.xml")))
            return false;
        // Sizing and showing the editor gives the rows real on-screen geometry. deleteRow and the
        // drag tests take positions from visualItemRect, so they depend on this.
        resize(800, 480);
        show();
        // Lets the pending show and layout events run before the caller measures any row.
        QApplication::processEvents();
        return true;
    }
    // The user deletes row through its context menu.
    void deleteRow(QTreeWidgetItem* row)
    {
        // Scrolling first keeps the row inside the viewport, so the centre of its visual rectangle
        // is a point on the row itself and not one outside the view.
        treeWidget()->scrollToItem(row);
        // Hands the context-menu slot the row's centre as the click position, just as a right
        // click there would supply it. The deletion then acts on what this slot picked.
        customContextMenuRequested_Slot(treeWidget()->visualItemRect(row).center());
        // showContextMenu is overridden to do nothing, so no menu blocks the test. The delete
        // action is called directly in its place.
        deleteItem_Slot();
    }
    // The user picks a picture for row through the icon's browse button.
    void browseIcon(QTreeWidgetItem* row)
    {
        // openIconFile_Slot works on the current item, so the row has to be made current first.
        // The file the dialog returns comes from m_prompt.fileNames, which the test fills
        // beforehand.
        treeWidget()->setCurrentItem(row);
        openIconFile_Slot();
    }

protected:
    // With this stub, adding a third-party application does nothing, so no dialog can open during
    // a test.
    void addThirdParty_Slot() override {}
    // Always declines to create a folder. Both out-parameters stay untouched.
    bool askNewFolder(QString*, QString*) override { return false; }
    // Swallows the context menu instead of running it modally, which would stop the test until a
    // user closed it.
    void showContextMenu(QMenu*) override {}
};

// Loads the product's catalogue resource and reads it under root. The QVERIFY returns only from
// this helper on failure. The calling test then goes on with an empty root and fails on its own
// checks.
void buildCatalogue(const ProductMenuData& d, QTreeWidgetItem* root)
{
    QDomDocument doc;
    QVERIFY(MenuXmlReader::load(d.catalogueResource, &doc));
    MenuXmlReader(d, root).readCatalogue(doc.documentElement());
}

// Writes the tree to an in-memory buffer using the given flags byte. A failed write gives an empty
// QByteArray, so a comparison fails instead of reading a partial file.
QByteArray written(const ProductMenuData& d, const QTreeWidgetItem* root, unsigned char flags)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    MenuXmlWriter writer(d, flags);
    return writer.write(&out, root) ? out.data() : QByteArray();
}

// The row of funcName, or else the one that carries a widget of that name.
QTreeWidgetItem* rowOf(const QTreeWidgetItem* root, const QString& funcName)
{
    // Searches every row in preorder by func-name first, and only then by applet name. A func-name
    // match anywhere in the tree therefore wins over a widget-name match. The first match in
    // preorder is returned.
    for (int column : {int(FuncNameColumn), int(AppletNameColumn)}) {
        for (QTreeWidgetItem* row : MenuRow::preorder(root)) {
            if (MenuRow::text(row, column) == funcName)
                return row;
        }
    }
    // Null when neither column matches. Callers such as MenuRow::setChecked(rowOf(...)) expect the
    // row to exist.
    return nullptr;
}

// Splits on '|' and drops empty pieces. "a||b" gives [a, b], and "" gives an empty list, which is
// how the tables write "hide nothing first".
QStringList split(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// The func-name (a link's display name) of every entry of a menu.xml, in
// document order.
QStringList entryKeys(const QByteArray& xml)
{
    // elementsByTagName("*") returns every descendant element in document order. The keys
    // therefore list folders before their contents, in preorder. Elements with neither name, such
    // as link-url, add nothing.
    QStringList keys;
    QDomDocument doc;
    doc.setContent(xml);
    const QDomNodeList all = doc.documentElement().elementsByTagName(QStringLiteral("*"));
    for (int i = 0; i < all.size(); ++i) {
        const QDomElement e = all.at(i).toElement();
        const QString tag = e.tagName();
        // A link or marketApp is keyed by its display-name, even if it also has a func-name. Any
        // other element uses its func-name. The orderSurvivesOpenSaveCycles input gives L1,
        // Browser, F1, In1, Downloads, In2, t1, M1, L2, F2.
        if (tag == QLatin1String("link") || tag == QLatin1String("marketApp"))
            keys << e.attribute(QStringLiteral("display-name"));
        else if (e.hasAttribute(QStringLiteral("func-name")))
            keys << e.attribute(QStringLiteral("func-name"));
    }
    // Returns the keys in the same document order, with duplicates kept.
    return keys;
}

// Func-names of the top-level rows only, in their current order. Nothing inside a folder is
// counted.
QStringList topLevelKeys(const QTreeWidget* tree)
{
    QStringList keys;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        keys << MenuRow::funcName(tree->topLevelItem(i));
    return keys;
}

// One _data row per product, named after it.
void rowPerProduct()
{
    // Must follow productColumn(), since each row supplies just the one string that column
    // expects.
    for (const Product& p : kProducts)
        QTest::newRow(p.name) << QString::fromLatin1(p.name);
}

} // namespace

// Each private slot runs once per row of its _data table, with init() before every row. m_prompt
// stands in for the dialogs: the tests queue file names in it and count the warnings it records.
class TestMenuProducts : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

    // Declares the productName column that every _data table here starts with.
    static void productColumn() { QTest::addColumn<QString>("productName"); }

private slots:
    // Runs before each data row. The products' module globals are shared by every test, so all
    // five are reset here, not only the product under test.
    void init()
    {
        // Removes tmp and recreates tmp/icon, so each row starts with an empty package folder and
        // no menu.xml.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
        for (const Product& p : kProducts)
            resetModule(p);
        // Drops any answers still queued and any texts recorded by the previous row.
        m_prompt.clear();
    }

    // The top-level labels each catalogue shows, in catalogue order. The comparison below is
    // exact, so an extra, missing or reordered label fails.
    void catalogueRows_data()
    {
        // Declares the product column first, then the expected label list.
        productColumn();
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("fenzic")
            << "fenzic"
            << split("Account(2X2) applet|Account(4X2) applet|Account(4X3) applet|"
                     "Account(Fixed) applet|FileManager|Browser|Downloads|Gallery|BlackList|SMS|"
                     "Phone|Call History|Contacts|Settings|VT Market|PNP|BS-IM&P|Music|Email|"
                     "Diagnosis|IP Location|Lync Setup|Calendar|Calculator|Clock|Backup|Camera|"
                     "Conf|FTPServer|MPK|Recorder|Voice Mail|MPK(4X4) applet|MPK(3X4) applet|"
                     "MPK(2X4) applet|Bookmarks(2X2) applet|DigitalClock applet|"
                     "AnalogClock applet|Calendar applet|Music applet|RSSNews applet|"
                     "PhoneWidget applet|WeatherForecast applet|SystemSettings(5X1) applet|"
                     "SystemSettings(3X1) applet");
        QTest::newRow("esquin")
            << "esquin"
            << split("Account(3X2) applet|Account(5X2) applet|Account(5X3) applet|FileManager|"
                     "Browser|Downloads|Gallery|BlackList|SMS|Phone|Call History|Contacts|"
                     "Settings|VT Market|PNP|BS-IM&P|Music|Email|Diagnosis|IP Location|"
                     "Lync Setup|Calendar|Calculator|Clock|Backup|Camera|FTPServer|MPK|"
                     "Recorder|MPK(5X3) applet|MPK(4X3) applet|MPK(2X3) applet|"
                     "DigitalClock applet|AnalogClock applet|Calendar applet|Music applet|"
                     "RSSNews applet|Bookmarks(3X2) applet|WeatherForecast applet|"
                     "SystemSettings(5X1) applet|SystemSettings(3X1) applet");
        // Three account applets and eight applications pinned above the rest.
        QTest::newRow("halvic")
            << "halvic"
            << split("Account name (5x2) applet|Account name (3x2) applet|Account name (5x3) applet|"
                     "Gallery|Browser|Downloads|Settings|File Manager|CallHistory|Contacts|Phone|"
                     "Conference|Schedule|MPK|Information|Voice Mail|VT Market|Recorder|Diagnosis|"
                     "User helper|PNP|Backup|FTP Server|MPK (2x3) applet|MPK (4x3) applet|"
                     "MPK (5x3) applet|Account Call Forwarding Setup (3x3) applet|"
                     "Setting DND (1x1) applet|System Setting (2x1) applet|System Setting (3x1) applet|"
                     "Weather Forecast (3x3) applet|Bookmark (3x2) applet");
        // Sixteen applications, six of them pinned; no applet.
        QTest::newRow("gorvid") << "gorvid"
                                << split("Downloads|FileManager|Browser|Settings|CallHistory|Contacts|Call|"
                                         "Camera|Schedule|Voice Mail|Recording|Vt Market|Backup|Diagnosis|"
                                         "User Guide|Google Settings");
        // Eleven applications and one applet pinned; four applications and
        // three applets carry a widget of their own.
        QTest::newRow("delmor") << "delmor"
                                << split("Account_applet|FileManager|Browser|Downloads|Gallery3D|BlackList|Message|"
                                         "Call|Call History|Contacts|Settings|Market|MediaPlayer|Music|Email|Search|"
                                         "Factory Functions|IP Location|Calendar|Calculator|Clock|RSSNews_applet|"
                                         "Weather_applet|RunningApp_applet");
    }
    // Checks the catalogue as first built: its top-level labels, then every row at any depth, then
    // which entries carry which config file.
    void catalogueRows()
    {
        QFETCH(QString, productName);
        QFETCH(QStringList, labels);
        const Product& p = product(productName);
        const ProductMenuData& d = p.data();
        QTreeWidgetItem root;
        // Builds from the catalogue resource alone, with no menu.xml read, so every row is in its
        // default state.
        buildCatalogue(d, &root);
        QStringList shown;
        // Only direct children of the root are compared with the table. Rows inside folders are
        // checked by the preorder loop below.
        for (int i = 0; i < root.childCount(); ++i)
            shown << root.child(i)->text(LabelColumn);
        QCOMPARE(shown, labels);
        for (QTreeWidgetItem* row : MenuRow::preorder(&root)) {
            const QString func = MenuRow::funcName(row);
            // Every catalogue row starts checked, that is shown. The func-name is the failure
            // message, so a failure names the entry.
            QVERIFY2(MenuRow::isChecked(row), qPrintable(func));
            QVERIFY2(!row->icon(LabelColumn).pixmap(32, 32).isNull(), qPrintable(func));
            // The flags must be exactly these four. Without ItemIsEditable a catalogue row cannot
            // be renamed in place, and without ItemIsDropEnabled nothing can be dropped onto it.
            QCOMPARE(row->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable |
                                       Qt::ItemIsEnabled);
            QVERIFY2(!MenuRow::text(row, PackageNameColumn).isEmpty(), qPrintable(func));
            // For products whose entries carry no widgets, no catalogue row may have an applet
            // width set.
            if (!d.entriesCarryWidgets)
                QVERIFY2(!MenuRow::isSet(row, AppletWidthColumn), qPrintable(func));
        }
        // The settings entry names settings_config.xml and the contacts entry names
        // phonebook_config.xml, each looked up through the func-name the product's data gives.
        QCOMPARE(MenuRow::text(rowOf(&root, d.settingsFuncName), ConfigFileColumn),
                 QStringLiteral("settings_config.xml"));
        QCOMPARE(MenuRow::text(rowOf(&root, d.contactsFuncName), ConfigFileColumn),
                 QStringLiteral("phonebook_config.xml"));
        // The entry the tests give an argument carries no config file of its own.
        QVERIFY(!MenuRow::isSet(rowOf(&root, QLatin1String(p.withArg)), ConfigFileColumn));
    }

    // Maps a func-name to the label MenuNames shows for one product. The same func-name can differ
    // between products: MPK(6X1) applet reads MPK(4X4) applet on fenzic but MPK(5X3) applet on
    // esquin and gorvid.
    void labels_data()
    {
        // Three columns: the product, the func-name looked up, and the label expected back.
        productColumn();
        QTest::addColumn<QString>("funcName");
        QTest::addColumn<QString>("label");
        QTest::newRow("fenzic MPK 6") << "fenzic"
                                      << "MPK(6X1) applet"
                                      << "MPK(4X4) applet";
        QTest::newRow("fenzic Account 2") << "fenzic"
                                          << "Account(2X1) applet"
                                          << "Account(2X2) applet";
        QTest::newRow("esquin MPK 6") << "esquin"
                                      << "MPK(6X1) applet"
                                      << "MPK(5X3) applet";
        QTest::newRow("esquin MPK 4") << "esquin"
                                      << "MPK(4X1) applet"
                                      << "MPK(4X3) applet";
        QTest::newRow("esquin MPK 2") << "esquin"
                                      << "MPK(2X1) applet"
                                      << "MPK(2X3) applet";
        QTest::newRow("esquin Account 6") << "esquin"
                                          << "Account(6X1) applet"
                                          << "Account(5X3) applet";
        QTest::newRow("esquin Account 4") << "esquin"
                                          << "Account(4X1) applet"
                                          << "Account(5X2) applet";
        QTest::newRow("esquin Account 2") << "esquin"
                                          << "Account(2X1) applet"
                                          << "Account(3X2) applet";
        QTest::newRow("esquin SMS") << "esquin"
                                    << "VtMessage"
                                    << "SMS";
        QTest::newRow("esquin BS") << "esquin"
                                   << "BroadsoftXmpp"
                                   << "BS-IM&P";
        QTest::newRow("esquin same name") << "esquin"
                                          << "Clock"
                                          << "Clock";
        QTest::newRow("esquin not in catalogue") << "esquin"
                                                 << "Voice Mail"
                                                 << "Voice Mail";
        QTest::newRow("esquin fixed account") << "esquin"
                                              << "Account(Fixed) applet"
                                              << "Account(Fixed) applet";
        // A name the tables do not hold stands for itself.
        QTest::newRow("esquin other case") << "esquin"
                                           << "mpk"
                                           << "mpk";
        QTest::newRow("esquin a link's name") << "esquin"
                                              << "Portal"
                                              << "Portal";
        QTest::newRow("esquin empty") << "esquin"
                                      << ""
                                      << "";
        QTest::newRow("halvic SMS") << "halvic"
                                    << "VtMessage"
                                    << "SMS";
        QTest::newRow("halvic BS") << "halvic"
                                   << "BroadsoftXmpp"
                                   << "BS-IM&P";
        QTest::newRow("halvic blank kept") << "halvic"
                                           << "File Manager"
                                           << "File Manager";
        QTest::newRow("halvic sized applet") << "halvic"
                                             << "MPK (5x3) applet"
                                             << "MPK (5x3) applet";
        QTest::newRow("halvic not in catalogue") << "halvic"
                                                 << "Account name (Fixed) applet"
                                                 << "Account name (Fixed) applet";
        QTest::newRow("halvic other product's name") << "halvic"
                                                     << "Call History"
                                                     << "Call History";
        QTest::newRow("gorvid SMS") << "gorvid"
                                    << "VtMessage"
                                    << "SMS";
        QTest::newRow("gorvid BS") << "gorvid"
                                   << "BroadsoftXmpp"
                                   << "BS-IM&P";
        QTest::newRow("gorvid MPK 6") << "gorvid"
                                      << "MPK(6X1) applet"
                                      << "MPK(5X3) applet";
        QTest::newRow("gorvid Account 2") << "gorvid"
                                          << "Account(2X1) applet"
                                          << "Account(3X2) applet";
        QTest::newRow("gorvid catalogue name") << "gorvid"
                                               << "Google Settings"
                                               << "Google Settings";
        QTest::newRow("gorvid other case") << "gorvid"
                                           << "settings"
                                           << "settings";
        QTest::newRow("gorvid empty") << "gorvid"
                                      << ""
                                      << "";
        QTest::newRow("delmor call") << "delmor"
                                     << "Phone"
                                     << "Call";
        QTest::newRow("delmor search") << "delmor"
                                       << "QuickSearchBox"
                                       << "Search";
        QTest::newRow("delmor running applet") << "delmor"
                                               << "RunningAppWidget_applet"
                                               << "RunningApp_applet";
        // A widget an application carries has no label of its own.
        QTest::newRow("delmor carried widget") << "delmor"
                                               << "Calendar_applet"
                                               << "Calendar_applet";
    }
    // One lookup per row. A fresh MenuNames is built over the product's data every time, so no row
    // depends on another.
    void labels()
    {
        QFETCH(QString, productName);
        QFETCH(QString, funcName);
        QFETCH(QString, label);
        // Names the tables do not hold, including the empty string and names that differ only in
        // case, come back unchanged, as the rows above spell out.
        QCOMPARE(MenuNames(product(productName).data()).displayNameOf(funcName), label);
    }

    // The version attribute each product writes on the root element of menu.xml.
    void menuVersionRoundTrip_data()
    {
        productColumn();
        QTest::addColumn<QString>("version");
        QTest::newRow("fenzic") << "fenzic"
                                << "4";
        QTest::newRow("esquin") << "esquin"
                                << "5";
        QTest::newRow("halvic") << "halvic"
                                << "7";
        QTest::newRow("gorvid") << "gorvid"
                                << "6";
        QTest::newRow("delmor") << "delmor"
                                << "3";
    }
    // Writes the catalogue with one entry hidden and one given an argument, then reads that file
    // back and writes it again. The second write must match the first byte for byte.
    void menuVersionRoundTrip()
    {
        QFETCH(QString, productName);
        QFETCH(QString, version);
        const Product& p = product(productName);
        const ProductMenuData& d = p.data();
        QTreeWidgetItem root;
        buildCatalogue(d, &root);
        // Unchecking the hidden entry makes it write hide="1". It does not remove the entry from
        // the file.
        MenuRow::setChecked(rowOf(&root, QLatin1String(p.hidden)), false);
        // Setting the arg column gives the withArg entry an arg attribute. The check below expects
        // it written after hide.
        MenuRow::setText(rowOf(&root, QLatin1String(p.withArg)), ArgColumn, QStringLiteral("-x"));
        // 0xFF passes every flag bit, the same byte resetModule restores.
        const QByteArray first = written(d, &root, 0xFF);
        QDomDocument doc;
        QVERIFY(doc.setContent(first));
        // The root element carries exactly one attribute, version, and nothing else.
        QCOMPARE(doc.documentElement().attributes().count(), 1);
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("version")), version);
        QVERIFY(first.contains("<item func-name=\"" + QByteArray(p.hidden) + "\" hide=\"1\"/>"));
        QVERIFY(first.contains("<item func-name=\"" + QByteArray(p.withArg) + "\" hide=\"0\" arg=\"-x\"/>"));

        // Writes the exact bytes to disk, so the read-back goes through the same file path an
        // opened package would use.
        QFile file(QStringLiteral("tmp/menu.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(first);
        file.close();
        QDomDocument cat;
        QDomDocument menu;
        QVERIFY(MenuXmlReader::load(d.catalogueResource, &cat));
        QVERIFY(MenuXmlReader::load(file.fileName(), &menu));
        QTreeWidgetItem again;
        MenuXmlReader reader(d, &again);
        // The catalogue must be read first, then the entries over it: readEntries applies the
        // file's hide and arg values to rows the catalogue built.
        reader.readCatalogue(cat.documentElement());
        reader.readEntries(menu.documentElement());
        // Byte equality covers order, attribute order and every value.
        QCOMPARE(written(d, &again, 0xFF), first);
    }

    // Only products whose data has a nonzero contactsMask get a row. The others have no contacts
    // bit to clear.
    void contactsFileFollowsItsBit_data()
    {
        productColumn();
        for (const Product& p : kProducts) {
            if (p.data().contactsMask)
                QTest::newRow(p.name) << QString::fromLatin1(p.name);
        }
    }
    void contactsFileFollowsItsBit()
    {
        QFETCH(QString, productName);
        const ProductMenuData& d = product(productName).data();
        QTreeWidgetItem root;
        buildCatalogue(d, &root);
        // Every bit except the contacts mask. For a mask of 0x40 this gives 0xBF.
        const unsigned char off = static_cast<unsigned char>(0xFF & ~d.contactsMask);
        // With every bit set, the contacts entry carries phonebook_config.xml.
        QVERIFY(written(d, &root, 0xFF).contains("<config-file>phonebook_config.xml</config-file>"));
        const QByteArray without = written(d, &root, off);
        // With the bit cleared, the contacts entry is written as a bare item with no child element
        // at all.
        QVERIFY(without.contains("<item func-name=\"" + d.contactsFuncName.toUtf8() + "\" hide=\"0\"/>"));
        // Clearing the contacts bit must not strip the settings entry's file.
        QVERIFY(without.contains("<config-file>settings_config.xml</config-file>"));
    }

    // For each product and flags byte: which groups of settings_config.xml come out with no
    // config-file, and the order of the elements written.
    void settingsSections_data()
    {
        productColumn();
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("emptySections");
        QTest::addColumn<QStringList>("order"); // the groups, then disHomeButton where written
        const QStringList elevenGroups =
            split("account-settings|language-settings|taskbar-settings|screen-saver-settings|"
                  "background-settings|layout-settings|desktop-settings|"
                  "fivewidgetorder-settings|actconfig|dtmfconfig|disHomeButton");
        // Fenzic and esquin share groups and bits. 0xFE clears only 0x01 and empties three groups,
        // 0xDF clears 0x20 and empties two, 0xFD clears 0x02. 0xBF clears the contacts bit and
        // empties none.
        for (const char* name : {"fenzic", "esquin"}) {
            const QByteArray n(name);
            QTest::newRow((n + " all").constData()) << name << 0xFF << QStringList() << elevenGroups;
            QTest::newRow((n + " widget").constData())
                << name << 0xFE << split("fivewidgetorder-settings|actconfig|dtmfconfig") << elevenGroups;
            QTest::newRow((n + " layout").constData())
                << name << 0xDF << split("layout-settings|desktop-settings") << elevenGroups;
            QTest::newRow((n + " language").constData())
                << name << 0xFD << split("language-settings") << elevenGroups;
            QTest::newRow((n + " contacts").constData()) << name << 0xBF << QStringList() << elevenGroups;
        }
        // Seven groups, the background before the desktop; no task bar, screen
        // saver or key tones, and no home button.
        const QStringList sevenGroups =
            split("account-settings|language-settings|background-settings|"
                  "desktop-settings|layout-settings|fivewidgetorder-settings|actconfig");
        // On halvic, 0xEF clears 0x10 and empties only background-settings. 0xF3 clears 0x0C and
        // empties no group.
        QTest::newRow("halvic all") << "halvic" << 0xFF << QStringList() << sevenGroups;
        QTest::newRow("halvic widget")
            << "halvic" << 0xFE << split("fivewidgetorder-settings|actconfig") << sevenGroups;
        QTest::newRow("halvic layout")
            << "halvic" << 0xDF << split("layout-settings|desktop-settings") << sevenGroups;
        QTest::newRow("halvic wallpaper") << "halvic" << 0xEF << split("background-settings") << sevenGroups;
        QTest::newRow("halvic language") << "halvic" << 0xFD << split("language-settings") << sevenGroups;
        QTest::newRow("halvic task bar and screen saver") << "halvic" << 0xF3 << QStringList() << sevenGroups;
        QTest::newRow("halvic contacts") << "halvic" << 0xBF << QStringList() << sevenGroups;
        // The system and peripheral pages only; the other bits travel nowhere.
        const QStringList twoPages = split("system-settings|peripheral-settings");
        // On gorvid, 0xDF clears 0x20 and empties system-settings, and 0xEF clears 0x10 and
        // empties peripheral-settings. 0xF6 clears 0x01 and 0x08 and empties neither page.
        QTest::newRow("gorvid all") << "gorvid" << 0xFF << QStringList() << twoPages;
        QTest::newRow("gorvid system") << "gorvid" << 0xDF << split("system-settings") << twoPages;
        QTest::newRow("gorvid peripheral") << "gorvid" << 0xEF << split("peripheral-settings") << twoPages;
        QTest::newRow("gorvid audio/video and other") << "gorvid" << 0xF6 << QStringList() << twoPages;
        // No flags byte: six sections, always filled.
        const QStringList sixSections = split("account-settings|language-settings|screen-saver-settings|"
                                              "background-settings|layout-settings|fivewidgetorder-settings");
        // Flags 0x00 would clear every bit, yet no section is expected empty.
        QTest::newRow("delmor") << "delmor" << 0x00 << QStringList() << sixSections;
    }
    // Writes settings_config.xml from the product's section table and a flags byte, checks what
    // was written, then reads it back and checks the flags byte that comes out.
    void settingsSections()
    {
        QFETCH(QString, productName);
        QFETCH(int, flags);
        QFETCH(QStringList, emptySections);
        QFETCH(QStringList, order);
        const ProductMenuData& d = product(productName).data();
        // Whether disHomeButton is written is taken from the expected order, and must agree with
        // the product's writesDisHomeButton.
        const bool disHome = order.contains(QStringLiteral("disHomeButton"));
        QCOMPARE(d.writesDisHomeButton, disHome);
        // The home-button value is passed as true only for products that write it. Otherwise it is
        // nullopt.
        QVERIFY(SettingsConfigFile::write(QStringLiteral("s.xml"), d.settingsSections, flags,
                                          disHome ? std::optional<bool>(true) : std::nullopt));
        QFile file(QStringLiteral("s.xml"));
        QDomDocument doc;
        QVERIFY(file.open(QIODevice::ReadOnly) && doc.setContent(&file));
        QStringList elements;
        // Walks only the root's direct child elements, in document order.
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            elements << e.tagName();
        // The exact order of the groups, including where disHomeButton falls, must match.
        QCOMPARE(elements, order);
        // A filled group names its page's file; the account group is always
        // there and names none.
        for (const SettingsConfigSection& section : d.settingsSections) {
            // Looks up each section's element by its tag name in the written file.
            const QDomElement e = doc.documentElement().firstChildElement(QLatin1String(section.element));
            const QDomElement configFile = e.firstChildElement(QStringLiteral("config-file"));
            // A group has a config-file child exactly when the table does not list it as empty.
            QCOMPARE(configFile.isNull(), emptySections.contains(e.tagName()));
            if (!configFile.isNull())
                QCOMPARE(configFile.text(), QLatin1String(section.fileName));
        }
        // account-settings is written with no text, whatever the flags byte is.
        QCOMPARE(doc.documentElement().firstChildElement(QStringLiteral("account-settings")).text(),
                 QString());
        // When written, disHomeButton is the last element and holds "1" for the true passed above.
        if (disHome)
            QCOMPARE(doc.documentElement().lastChildElement().text(), QStringLiteral("1"));

        // Read back from all bits but contacts, as after a menu.xml whose
        // contacts entry named no file: the byte comes back, but for the
        // groups the file does not carry.
        SettingsConfigRead r;
        // Reads the file back with 0xBF, every bit but the contacts one.
        QVERIFY(SettingsConfigFile::read(QStringLiteral("s.xml"), d.settingsSections, 0xBF, &r));
        // Collects the mask bits of every section marked clearsWhenEmpty. These are the bits the
        // file's content decides.
        unsigned char carried = 0;
        for (const SettingsConfigSection& section : d.settingsSections) {
            if (section.clearsWhenEmpty)
                carried |= section.mask;
        }
        // Carried bits are taken from the written flags. Every other bit inside 0xBF comes back
        // set. If only 0x01 were carried, writing 0xFE would read back 0xBE. The contacts bit 0x40
        // is never returned, since both terms mask with 0xBF.
        QCOMPARE(int(r.flags), (flags & 0xBF) | (0xBF & ~carried));
        // The home-button value reads back as written, or as nullopt where the product never
        // writes it.
        QCOMPARE(r.disHomeButton, disHome ? std::optional<bool>(true) : std::nullopt);
    }

    // Each row unchecks hiddenFirst, sets the clicked entry to show, then lists the "name:state"
    // reports the editor emits in order and the number of warnings shown.
    void linkedEntries_data()
    {
        productColumn();
        QTest::addColumn<QString>("hiddenFirst"); // func-names, "|" between
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<int>("warnings");
        QTest::newRow("esquin hide MPK")
            << "esquin"
            << ""
            << "MPK" << false << split("MPK:0|MPK(6X1) applet:0|MPK(4X1) applet:0|MPK(2X1) applet:0") << 0;
        QTest::newRow("esquin show MPK 4")
            << "esquin"
            << "MPK|MPK(4X1) applet"
            << "MPK(4X1) applet" << true << split("MPK(4X1) applet:1|MPK:1") << 0;
        QTest::newRow("esquin show MPK again") << "esquin"
                                               << "MPK|MPK(6X1) applet"
                                               << "MPK" << true << split("MPK:1") << 0;
        QTest::newRow("esquin hide Browser")
            << "esquin"
            << ""
            << "Browser" << false << split("Browser:0|Bookmarks(3X2) applet:0") << 0;
        QTest::newRow("esquin show Bookmarks")
            << "esquin"
            << "Browser|Bookmarks(3X2) applet"
            << "Bookmarks(3X2) applet" << true << split("Bookmarks(3X2) applet:1|Browser:1") << 0;
        QTest::newRow("esquin hide Settings")
            << "esquin"
            << ""
            << "Settings" << false
            << split("Settings:0|SystemSettings(5X1) applet:0|SystemSettings(3X1) applet:0") << 0;
        QTest::newRow("esquin show a clock applet")
            << "esquin"
            << "Clock|AnalogClock applet"
            << "AnalogClock applet" << true << split("AnalogClock applet:1|Clock:1") << 0;
        QTest::newRow("esquin hide Calendar")
            << "esquin"
            << ""
            << "Calendar" << false << split("Calendar:0|Calendar applet:0") << 0;
        QTest::newRow("esquin hide Music") << "esquin"
                                           << ""
                                           << "Music" << false << split("Music:0|Music applet:0") << 0;
        // Esquin has no Conf and no Voice Mail entry: Phone goes alone, with the warning.
        QTest::newRow("esquin hide Phone") << "esquin"
                                           << ""
                                           << "Phone" << false << split("Phone:0") << 1;
        QTest::newRow("esquin show Phone") << "esquin"
                                           << "Phone"
                                           << "Phone" << true << split("Phone:1") << 0;
        QTest::newRow("esquin hide Camera") << "esquin"
                                            << ""
                                            << "Camera" << false << split("Camera:0|Gallery:0") << 0;
        QTest::newRow("esquin show Gallery") << "esquin"
                                             << "Gallery|Camera"
                                             << "Gallery" << true << split("Gallery:1|Camera:1") << 0;
        QTest::newRow("esquin no rule") << "esquin"
                                        << ""
                                        << "Email" << false << split("Email:0") << 0;
        QTest::newRow("fenzic hide Phone") << "fenzic"
                                           << ""
                                           << "Phone" << false << split("Phone:0|Conf:0|Voice Mail:0") << 1;
        QTest::newRow("fenzic hide Browser")
            << "fenzic"
            << ""
            << "Browser" << false << split("Browser:0|Bookmarks(2X2) applet:0") << 0;
        QTest::newRow("halvic hide Phone")
            << "halvic"
            << ""
            << "Phone" << false << split("Phone:0|Conference:0|Voice Mail:0") << 1;
        QTest::newRow("halvic show Conference")
            << "halvic"
            << "Phone|Conference|Voice Mail"
            << "Conference" << true << split("Conference:1|Phone:1|Voice Mail:1") << 0;
        QTest::newRow("halvic hide Voice Mail again")
            << "halvic"
            << "Phone|Conference|Voice Mail"
            << "Voice Mail" << false << split("Voice Mail:0|Phone:0|Conference:0") << 1;
        QTest::newRow("halvic hide MPK")
            << "halvic"
            << ""
            << "MPK" << false << split("MPK:0|MPK (5x3) applet:0|MPK (4x3) applet:0|MPK (2x3) applet:0") << 0;
        QTest::newRow("halvic show MPK 4")
            << "halvic"
            << "MPK|MPK (4x3) applet"
            << "MPK (4x3) applet" << true << split("MPK (4x3) applet:1|MPK:1") << 0;
        QTest::newRow("halvic hide one MPK applet")
            << "halvic"
            << ""
            << "MPK (2x3) applet" << false << split("MPK (2x3) applet:0") << 0;
        QTest::newRow("halvic hide Settings")
            << "halvic"
            << ""
            << "Settings" << false
            << split("Settings:0|Setting DND (1x1) applet:0|System Setting (2x1) applet:0|"
                     "System Setting (3x1) applet:0")
            << 0;
        QTest::newRow("halvic show a settings applet")
            << "halvic"
            << "Settings|System Setting (3x1) applet"
            << "System Setting (3x1) applet" << true << split("System Setting (3x1) applet:1|Settings:1")
            << 0;
        QTest::newRow("halvic hide Browser")
            << "halvic"
            << ""
            << "Browser" << false << split("Browser:0|Bookmark (3x2) applet:0") << 0;
        // The catalogue has no Camera, Clock, Music or Calendar entry.
        QTest::newRow("halvic hide Gallery") << "halvic"
                                             << ""
                                             << "Gallery" << false << split("Gallery:0") << 0;
        QTest::newRow("halvic account applet")
            << "halvic"
            << ""
            << "Account name (5x3) applet" << false << split("Account name (5x3) applet:0") << 0;
        // Rules on the change itself; Voice Mail follows Call both ways but
        // takes nobody along, and the other partners are not in the catalogue.
        QTest::newRow("gorvid hide Call") << "gorvid"
                                          << ""
                                          << "Call" << false << split("Call:0|Voice Mail:0") << 0;
        QTest::newRow("gorvid show Call") << "gorvid"
                                          << "Call"
                                          << "Call" << true << split("Call:1|Voice Mail:1") << 0;
        QTest::newRow("gorvid show Voice Mail") << "gorvid"
                                                << "Call"
                                                << "Voice Mail" << true << split("Voice Mail:1") << 0;
        QTest::newRow("gorvid hide Camera") << "gorvid"
                                            << ""
                                            << "Camera" << false << split("Camera:0") << 0;
        QTest::newRow("gorvid hide Settings") << "gorvid"
                                              << ""
                                              << "Settings" << false << split("Settings:0") << 0;
        // No partner rules; an application's own widget is reported first.
        QTest::newRow("delmor hide settings")
            << "delmor"
            << ""
            << "settings" << false << split("settings_applet:0|settings:0") << 0;
        QTest::newRow("delmor show calendar")
            << "delmor"
            << "calendar"
            << "calendar" << true << split("Calendar_applet:1|calendar:1") << 0;
        QTest::newRow("delmor hide Email") << "delmor"
                                           << ""
                                           << "Email" << false << split("Email:0") << 0;
    }
    // Drives one click on a catalogue entry, then checks the order of the linked changes, each
    // reported state against the tree, the warning count and that the editor is no longer saved.
    void linkedEntries()
    {
        QFETCH(QString, productName);
        QFETCH(QString, hiddenFirst);
        QFETCH(QString, clicked);
        QFETCH(bool, show);
        QFETCH(QStringList, reported);
        QFETCH(int, warnings);
        ProductMenu menu(product(productName).data());
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        // These pre-hidden rows are set directly, before the spy exists, so they are never counted
        // among the reported changes.
        for (const QString& func : hiddenFirst.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            MenuRow::setChecked(rowOf(root, func), false);
        // The spy is created only now, so it records just what the click below causes.
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        QTreeWidgetItem* row = rowOf(root, clicked);
        QVERIFY(row);
        // The check state is changed first and the click emitted after it, which is the order a
        // user's click on the checkbox produces.
        MenuRow::setChecked(row, show);
        emit menu.treeWidget()->itemClicked(row, 0);
        QStringList got;
        for (const QList<QVariant>& args : spy) {
            // Builds "name:1" or "name:0" from the signal's two arguments, in the order they were
            // emitted.
            got << args.at(0).toString() + QLatin1Char(':') + QLatin1Char(args.at(1).toBool() ? '1' : '0');
            // Every reported state must also match the row's real check state after the click.
            QCOMPARE(MenuRow::isChecked(rowOf(root, args.at(0).toString())), args.at(1).toBool());
        }
        QCOMPARE(got, reported);
        // Counts only the texts recorded under "warning". On fenzic, hiding Phone takes Conf and
        // Voice Mail along and shows one warning.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), warnings);
        // Any click that changes states marks the editor as unsaved.
        QVERIFY(!menu.isSaved());
    }

    // Rules looked up directly, for func-names that a catalogue may lack and only an opened
    // menu.xml brings.
    void linkedEntriesOutsideTheCatalogue_data()
    {
        productColumn();
        QTest::addColumn<QString>("funcName");
        QTest::addColumn<bool>("show");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<bool>("warns");
        QTest::newRow("esquin hide Calendar") << "esquin"
                                              << "Calendar" << false << split("Calendar applet") << false;
        QTest::newRow("halvic hide Calendar") << "halvic"
                                              << "Calendar" << false << QStringList() << false;
        QTest::newRow("halvic show Calendar applet") << "halvic"
                                                     << "Calendar applet" << true << QStringList() << false;
        QTest::newRow("halvic hide Clock")
            << "halvic"
            << "Clock" << false << split("DigitalClock applet|AnalogClock applet") << false;
        QTest::newRow("halvic show Music applet") << "halvic"
                                                  << "Music applet" << true << split("Music") << false;
        QTest::newRow("halvic hide Camera") << "halvic"
                                            << "Camera" << false << split("Gallery") << false;
        QTest::newRow("halvic no Conf") << "halvic"
                                        << "Conf" << false << QStringList() << false;
        QTest::newRow("gorvid hide MPK") << "gorvid"
                                         << "MPK" << false << split("MPK(6X1)|MPK(4X1)|MPK(2X1)") << false;
        QTest::newRow("gorvid show Conf") << "gorvid"
                                          << "Conf" << true << split("Phone|Voice Mail") << false;
        QTest::newRow("gorvid hide Voice Mail") << "gorvid"
                                                << "Voice Mail" << false << split("Phone|Conf") << false;
        QTest::newRow("gorvid show Music applet") << "gorvid"
                                                  << "Music applet" << true << split("Music") << false;
        QTest::newRow("gorvid hide Gallery") << "gorvid"
                                             << "Gallery" << false << split("Camera") << false;
        QTest::newRow("gorvid no Phone rule") << "gorvid"
                                              << "Phone" << false << QStringList() << false;
    }
    // Asks the product's check rules for the rule on a func-name and a direction, without building
    // an editor.
    void linkedEntriesOutsideTheCatalogue()
    {
        // Rules for entries that only an opened menu.xml brings.
        QFETCH(QString, productName);
        QFETCH(QString, funcName);
        QFETCH(bool, show);
        QFETCH(QStringList, targets);
        QFETCH(bool, warns);
        const CheckRule* rule = product(productName).data().checkRules.ruleFor(funcName, show);
        // A missing rule counts as no targets. So halvic's Conf, which has no rule, expects an
        // empty list.
        QCOMPARE(rule ? rule->targets : QStringList(), targets);
        // A missing rule counts as no warning.
        QCOMPARE(rule && rule->warn, warns);
    }

    // Each product gets three rows: nothing blocked, menu.xml blocked, or settings_config.xml
    // blocked.
    void savedOnlyWhenBothFilesAreWritten_data()
    {
        productColumn();
        QTest::addColumn<QString>("blocked"); // made a folder, so that it cannot be written
        QTest::addColumn<bool>("saved");
        for (const Product& p : kProducts) {
            const char* name = p.name;
            const QByteArray n(name);
            QTest::newRow((n + " both written").constData()) << name << QString() << true;
            QTest::newRow((n + " no menu.xml").constData()) << name << "tmp/menu.xml" << false;
            QTest::newRow((n + " no settings_config.xml").constData())
                << name << "tmp/settings_config.xml" << false;
        }
    }
    // Makes one edit so the editor is unsaved, optionally blocks one output file, and then saves.
    void savedOnlyWhenBothFilesAreWritten()
    {
        QFETCH(QString, productName);
        QFETCH(QString, blocked);
        QFETCH(bool, saved);
        ProductMenu menu(product(productName).data());
        QTreeWidgetItem* entry =
            rowOf(menu.treeWidget()->invisibleRootItem(), QLatin1String(product(productName).hidden));
        MenuRow::setChecked(entry, false);
        emit menu.treeWidget()->itemClicked(entry, 0);
        QVERIFY(!menu.isSaved());
        // A null QString means nothing is blocked. Otherwise a directory is created at that path,
        // so the file cannot be written there.
        if (!blocked.isNull())
            QVERIFY(QDir().mkpath(blocked));
        // writeFile is given only menu.xml, yet a blocked settings_config.xml must also make it
        // fail.
        QCOMPARE(menu.writeFile(QStringLiteral("tmp/menu.xml")), saved);
        // The editor is marked saved only when the write returned true. A failure leaves the edit
        // marked unsaved.
        QCOMPARE(menu.isSaved(), saved);
    }

    // One row per product.
    void orderSurvivesOpenSaveCycles_data()
    {
        productColumn();
        rowPerProduct();
    }
    void orderSurvivesOpenSaveCycles()
    {
        // The package's own entries with built-in ones between them, at the
        // top level and in a folder: every open and save, the first one
        // included, must hand the phone the file's order.
        QFETCH(QString, productName);
        // Built-in entries appear at the top level and inside folder F1, between the package's own
        // links, apps and folders.
        const Product& p = product(productName);
        const QByteArray hidden(p.hidden);
        const QByteArray input =
            "<menu><link display-name=\"L1\" hide=\"0\"><link-url>u1</link-url></link>"
            "<item func-name=\"" + QByteArray(p.withArg) + "\" hide=\"0\"/>"
            "<submenu func-name=\"F1\" display-name=\"F1\" hide=\"0\">"
            "<link display-name=\"In1\" hide=\"0\"/><item func-name=\"" + hidden + "\" hide=\"0\"/>"
            "<link display-name=\"In2\" hide=\"0\"/></submenu>"
            "<thirdApp func-name=\"t1\" display-name=\"T1\" hide=\"0\"/>"
            "<marketApp display-name=\"M1\" hide=\"0\"><link-url>market://m</link-url></marketApp>"
            "<link display-name=\"L2\" hide=\"0\"/>"
            "<submenu func-name=\"F2\" display-name=\"F2\" hide=\"0\"/></menu>";
        // The input is written once. Every later cycle reads whatever the cycle before it saved.
        writeFile(QStringLiteral("tmp/menu.xml"), input);
        // The keys from the input, in file order. Built-in catalogue rows that the file does not
        // name are filtered out of the comparisons below.
        const QStringList named = entryKeys(input);
        QByteArray previous;
        for (int cycle = 0; cycle < 3; ++cycle) {
            // Each cycle starts from reset module state and a new editor, as if the program had
            // just been started.
            resetModule(p);
            ProductMenu menu(p.data());
            QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
            QStringList shown;
            // Preorder lists rows in the order the phone would walk them, with folder contents
            // right after their folder.
            for (const QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem())) {
                if (named.contains(MenuRow::funcName(row)))
                    shown << MenuRow::funcName(row);
            }
            QCOMPARE(shown, named);
            QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
            const QByteArray now = readFile(QStringLiteral("tmp/menu.xml"));
            // The first save is compared by key order alone, since the written text can differ
            // from the hand-written input. Every later save must equal the one before it byte for
            // byte.
            if (cycle == 0) {
                QStringList written;
                for (const QString& key : entryKeys(now)) {
                    if (named.contains(key))
                        written << key;
                }
                QCOMPARE(written, named);
            } else {
                QCOMPARE(now, previous);
            }
            previous = now;
        }
    }

    // Two rows per product: the saved file reopened in a new editor, or read back into the same
    // editor, which stands for an Undo.
    void reorderedMenuSurvivesOpenAndUndo_data()
    {
        productColumn();
        QTest::addColumn<bool>("undo"); // else a new editor opens the file
        for (const Product& p : kProducts) {
            QTest::addRow("%s open", p.name) << p.name << false;
            QTest::addRow("%s undo", p.name) << p.name << true;
        }
    }
    // Drags the withArg entry above the first top-level row, saves, reads the file back and saves
    // again. The order and the bytes must both survive.
    void reorderedMenuSurvivesOpenAndUndo()
    {
        // A built-in entry dragged to the top: the phone, the next Open, an
        // Undo and the save after them all keep it there.
        QFETCH(QString, productName);
        QFETCH(bool, undo);
        const Product& p = product(productName);
        ProductMenu menu(p.data());
        MenuTreeWidget* tree = menu.treeWidget();
        QTreeWidgetItem* moved = rowOf(tree->invisibleRootItem(), QLatin1String(p.withArg));
        // Precondition: the entry does not already start the top level, so the drag really moves
        // it.
        QVERIFY(tree->indexOfTopLevelItem(moved) > 0);
        tree->setCurrentItem(moved);
        // The drag payload is built from the selected indexes, as a real drag from the tree would
        // build it.
        std::unique_ptr<QMimeData> mime(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        const QRect r = tree->visualItemRect(tree->topLevelItem(0));
        // Dropped one pixel below the first row's top edge. The test relies on this point landing
        // above that row, not onto it.
        QVERIFY(tree->handleDrop(mime.get(), QPoint(r.center().x(), r.top() + 1), tree));
        const QStringList order = topLevelKeys(tree);
        QCOMPARE(order.first(), QLatin1String(p.withArg));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        const QByteArray saved = readFile(QStringLiteral("tmp/menu.xml"));

        // With undo the same editor rereads the file. Otherwise the module is reset and a new
        // editor reads it, as a fresh Open would.
        std::unique_ptr<ProductMenu> reopened;
        ProductMenu* reader = &menu;
        if (!undo) {
            resetModule(p);
            reopened = std::make_unique<ProductMenu>(p.data());
            reader = reopened.get();
        }
        QVERIFY(reader->readFile(QStringLiteral("tmp/menu.xml")));
        // The order the drag produced must come back after the file is read.
        QCOMPARE(topLevelKeys(reader->treeWidget()), order);
        QVERIFY(reader->writeFile(QStringLiteral("tmp/menu.xml")));
        // The save after the read must equal the save made right after the drag.
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), saved);
    }

    // Three structure edits per product: deleting a link, deleting a folder, and a drag.
    void structureEditsAreEdits_data()
    {
        productColumn();
        QTest::addColumn<QString>("edit");
        for (const Product& p : kProducts) {
            const QByteArray n(p.name);
            for (const char* edit : {"delete link", "delete folder", "drag"})
                QTest::newRow((n + ' ' + edit).constData()) << p.name << edit;
        }
    }
    // Each of these edits must mark the editor unsaved, while the current row stays the first
    // top-level row.
    void structureEditsAreEdits()
    {
        // The current row stays the first one, so the panel does not change.
        QFETCH(QString, productName);
        QFETCH(QString, edit);
        ProductMenu menu(product(productName).data());
        // A small package: two links and a folder holding one link. After the read the editor
        // reports itself saved.
        QVERIFY(menu.readShown(
            "<menu><link display-name=\"L1\" hide=\"0\"/><link display-name=\"L2\" hide=\"0\"/>"
            "<submenu func-name=\"F\" display-name=\"F\" hide=\"0\">"
            "<link display-name=\"In\" hide=\"0\"/></submenu></menu>"));
        MenuTreeWidget* tree = menu.treeWidget();
        QTreeWidgetItem* root = tree->invisibleRootItem();
        QVERIFY(menu.isSaved());
        if (edit == QLatin1String("delete link")) {
            // Deletion goes through the context menu, and the row must be gone afterwards.
            menu.deleteRow(rowOf(root, QStringLiteral("L2")));
            QVERIFY(!rowOf(root, QStringLiteral("L2")));
        } else if (edit == QLatin1String("delete folder")) {
            menu.deleteRow(rowOf(root, QStringLiteral("F")));
            QVERIFY(!rowOf(root, QStringLiteral("F")));
        } else {
            // The hidden entry is dragged to just above the withArg entry, both built-in catalogue
            // rows.
            QTreeWidgetItem* browser = rowOf(root, QLatin1String(product(productName).withArg));
            QTreeWidgetItem* downloads = rowOf(root, QLatin1String(product(productName).hidden));
            // Only the dragged row may be selected, or the payload would carry other rows too.
            tree->clearSelection();
            downloads->setSelected(true);
            std::unique_ptr<QMimeData> mime(
                tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
            tree->scrollToItem(browser);
            const QRect r = tree->visualItemRect(browser);
            QVERIFY(tree->handleDrop(mime.get(), QPoint(r.center().x(), r.top() + 1), tree));
            // After the drop the hidden entry sits directly before the withArg entry.
            QCOMPARE(tree->indexOfTopLevelItem(downloads) + 1, tree->indexOfTopLevelItem(browser));
        }
        // None of the edits moves the current item away from the first top-level row.
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QVERIFY(!menu.isSaved());
    }

    void sameNamedIconShipsTheChosenPicture_data()
    {
        productColumn();
        rowPerProduct();
    }
    // Two entries share icon/x.png. Entry A then gets a different file that is also named x.png.
    void sameNamedIconShipsTheChosenPicture()
    {
        // Two entries of a package share the picture icon/x.png; one of
        // them gets another picture that is also called x.png.
        QFETCH(QString, productName);
        // writePicture returns the bytes it wrote, which are compared later with what each entry
        // ships.
        const QByteArray oldPicture = writePicture(QStringLiteral("tmp/icon/x.png"), Qt::red);
        const QByteArray newPicture = writePicture(QStringLiteral("outside/x.png"), Qt::green);
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readShown("<menu><link display-name=\"A\" hide=\"0\" icon=\"icon/x.png\"/>"
                               "<link display-name=\"B\" hide=\"0\" icon=\"icon/x.png\"/></menu>"));
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        // The browse dialog returns this queued absolute path.
        m_prompt.fileNames.enqueue(QDir().absoluteFilePath(QStringLiteral("outside/x.png")));
        menu.browseIcon(rowOf(root, QStringLiteral("A")));

        // Finds the top-level element with the given display-name and returns the bytes of the
        // file its icon attribute names, relative to tmp. If no element matches, the result is
        // empty.
        auto shipped = [](const QString& display) {
            QDomDocument doc;
            doc.setContent(readFile(QStringLiteral("tmp/menu.xml")));
            for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
                 e = e.nextSiblingElement()) {
                if (e.attribute(QStringLiteral("display-name")) == display)
                    return readFile(QStringLiteral("tmp/") + e.attribute(QStringLiteral("icon")));
            }
            return QByteArray();
        };
        // Saved twice: the second save finds its own copy and makes no other.
        for (int save = 0; save < 2; ++save) {
            QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
            QCOMPARE(shipped(QStringLiteral("A")), newPicture);
            QCOMPARE(shipped(QStringLiteral("B")), oldPicture);
            // Exactly two files: the original x.png that B still uses and one copy for A. The
            // second save adds no third file.
            QCOMPARE(QDir(QStringLiteral("tmp/icon")).entryList(QDir::Files).size(), 2);
        }
        // Once no entry uses the copy, a save drops it.
        menu.deleteRow(rowOf(root, QStringLiteral("A")));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        // Only the original x.png is left.
        QCOMPARE(QDir(QStringLiteral("tmp/icon")).entryList(QDir::Files), QStringList({"x.png"}));
    }

    // A picture the phone cannot show never ships: Browse says why and
    // leaves the entry's icon as it was; one typed, or named by a package,
    // that is missing or refused stops the save, which names the entry and
    // the file and leaves menu.xml as it was.
    void refusedPictureNeverShips_data()
    {
        // The content column is empty when no file is written at all. The refusal column is empty
        // when the browse step is skipped.
        productColumn();
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("refusal");
        for (const Product& p : kProducts) {
            QTest::addRow("%s, drawing", p.name)
                << p.name
                << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>")
                << "x.png is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added.";
            // bmpHeaderOnly gives a BMP header that claims 16000 x 16000, which is over the 4096
            // limit the message states.
            QTest::addRow("%s, 16000 x 16000", p.name) << p.name << bmpHeaderOnly(16000, 16000)
                                                       << "x.png is 16000 x 16000 pixels. A picture may be "
                                                          "at most 4096 x 4096 pixels. Nothing was added.";
            // The missing case writes no file, so its refusal is empty and only the typed path is
            // tried.
            QTest::addRow("%s, missing", p.name) << p.name << QByteArray() << QString();
        }
    }
    // Opens a package whose one link uses good.png and saves it, which gives a baseline menu.xml.
    // It then tries the refused picture through Browse, where the case has a refusal, and by
    // typing it in.
    void refusedPictureNeverShips()
    {
        QFETCH(QString, productName);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        const QByteArray good = writePicture(QStringLiteral("tmp/icon/good.png"));
        const QString chosen = QDir().absoluteFilePath(QStringLiteral("outside/x.png"));
        // Empty content leaves the chosen path with no file at all.
        if (!content.isEmpty())
            writeFile(chosen, content);
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readShown("<menu><link display-name=\"A\" hide=\"0\" icon=\"icon/good.png\"/></menu>"));
        // This first save must succeed. Its bytes are what a failed save must leave in place.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        const QByteArray written = readFile(QStringLiteral("tmp/menu.xml"));
        QTreeWidgetItem* row = rowOf(menu.treeWidget()->invisibleRootItem(), QStringLiteral("A"));

        if (!refusal.isEmpty()) {
            m_prompt.fileNames.enqueue(chosen);
            menu.browseIcon(row);
            // Exactly one warning, with the refusal text from the table.
            QCOMPARE(m_prompt.texts(QStringLiteral("warning")), QStringList{refusal});
            // The icon column still holds good.png, as an absolute path under tmpDir.
            QCOMPARE(MenuRow::text(row, IconColumn), tmpDir + QStringLiteral("/icon/good.png"));
        }

        // Typed into the panel's field.
        MenuRow::setText(row, IconColumn, chosen);
        // Clears problems left over from earlier rows before the save that must fail.
        SaveProblem::clear();
        QVERIFY(!menu.writeFile(QStringLiteral("tmp/menu.xml")));
        const QList<RefusedPicture> refused = SaveProblem::pictures();
        QCOMPARE(refused.size(), 1);
        // The reported file uses native separators and the entry is named by its label.
        QCOMPARE(refused.first().file, QDir::toNativeSeparators(chosen));
        QCOMPARE(refused.first().entry, QStringLiteral("A"));
        // menu.xml keeps the bytes of the earlier successful save, x.png is never copied, and
        // good.png is left unchanged.
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), written);
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/icon/x.png")));
        QCOMPARE(readFile(QStringLiteral("tmp/icon/good.png")), good);
    }

    // A Settings entry naming its own file keeps that name. A name that leads out of the package
    // folder is replaced with settings_config.xml.
    void settingsFileIsTheOneTheSettingsEntryNames_data()
    {
        productColumn();
        QTest::addColumn<QString>("named"); // the Settings entry's config-file
        QTest::addColumn<QString>("written");
        for (const Product& p : kProducts) {
            QTest::addRow("%s own name", p.name) << p.name << "my_settings.xml"
                                                 << "my_settings.xml";
            QTest::addRow("%s outside the tree", p.name) << p.name << "../s.xml"
                                                         << "settings_config.xml";
        }
    }
    // Opens a menu.xml whose Settings entry names a config file, saves it, and checks that the
    // file menu.xml names is the one written.
    void settingsFileIsTheOneTheSettingsEntryNames()
    {
        // Both files must agree, or the phone reads a stale settings file.
        QFETCH(QString, productName);
        QFETCH(QString, named);
        QFETCH(QString, written);
        const ProductMenuData& d = product(productName).data();
        // The menu holds only the product's settings entry, with a config-file child naming the
        // table's file.
        writeFile(QStringLiteral("tmp/menu.xml"),
                  "<menu><item func-name=\"" + d.settingsFuncName.toUtf8() + "\" hide=\"0\"><config-file>" +
                      named.toUtf8() + "</config-file></item></menu>");
        ProductMenu menu(d);
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml"))
                    .contains("<config-file>" + written.toUtf8() + "</config-file>"));
        // The written settings file starts with an XML declaration.
        QVERIFY(readFile(QStringLiteral("tmp/") + written).startsWith("<?xml"));
        const QStringList settingsFiles =
            QDir(QStringLiteral("tmp")).entryList({QStringLiteral("*settings*.xml")}, QDir::Files);
        // Only one file matching *settings*.xml may exist in tmp, and it must be the one menu.xml
        // names.
        QCOMPARE(settingsFiles, QStringList{written});
    }

    void iconNoEntryUsesLeavesThePackage_data()
    {
        productColumn();
        rowPerProduct();
    }
    // Deletes an opened package's application, then saves. Pictures no entry uses are removed,
    // while a hidden entry keeps its picture.
    void iconNoEntryUsesLeavesThePackage()
    {
        // An opened package's application deleted: its picture must not ship
        // in this package or any later one. Hidden entries keep theirs.
        QFETCH(QString, productName);
        // stray.png is named by no entry at all, and the check below expects it gone as well.
        for (const char* name : {"app.png", "shown.png", "hidden.png", "stray.png"})
            writePicture(QStringLiteral("tmp/icon/") + QLatin1String(name));
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readShown("<menu><thirdApp func-name=\"app\" display-name=\"App\" hide=\"0\" "
                               "icon=\"icon/app.png\"/>"
                               "<link display-name=\"S\" hide=\"0\" icon=\"icon/shown.png\"/>"
                               "<link display-name=\"H\" hide=\"1\" icon=\"icon/hidden.png\"/></menu>"));
        // The thirdApp is found by its func-name "app" and deleted through the context menu.
        menu.deleteRow(rowOf(menu.treeWidget()->invisibleRootItem(), QStringLiteral("app")));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QStringList left = QDir(QStringLiteral("tmp/icon")).entryList(QDir::Files);
        left.sort();
        // Only the pictures of the shown and the hidden link remain. The list is sorted first
        // because entryList order is not what is tested.
        QCOMPARE(left, QStringList({"hidden.png", "shown.png"}));
    }

    // Only products whose data sets usesBoot get a row.
    void bootChoices_data()
    {
        productColumn();
        for (const Product& p : kProducts) {
            if (p.data().usesBoot)
                QTest::newRow(p.name) << QString::fromLatin1(p.name);
        }
    }
    // Reads two apps, one with boot="2" and one with no boot attribute, and checks the boot box's
    // choices, how it follows the current row, and what hiding an app writes.
    void bootChoices()
    {
        // Index i of the boot box stands for the boot value "i": 0 "Not boot",
        // 1 "Boot", 2 "Boot after network connection"; a hidden entry does not boot.
        QFETCH(QString, productName);
        QFile file(QStringLiteral("tmp/menu.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<menu><thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\" boot=\"2\"/>"
                   "<thirdApp func-name=\"b\" display-name=\"B\" hide=\"0\"/></menu>");
        file.close();
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readFile(file.fileName()));
        // The boot box is taken from the editor's panel. It holds three choices in fixed order.
        QComboBox* boot = menu.panel().comboBoxBootUp;
        QCOMPARE(boot->count(), 3);
        QCOMPARE(boot->itemText(0), QStringLiteral("Not boot"));
        QCOMPARE(boot->itemText(1), QStringLiteral("Boot"));
        QCOMPARE(boot->itemText(2), QStringLiteral("Boot after network connection"));
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        QTreeWidgetItem* a = rowOf(root, QStringLiteral("a"));
        QTreeWidgetItem* b = rowOf(root, QStringLiteral("b"));

        menu.treeWidget()->setCurrentItem(a);
        emit menu.treeWidget()->itemClicked(a, 0);
        // Clicking a shows its stored boot value as index 2.
        QCOMPARE(boot->currentIndex(), 2);
        boot->setCurrentIndex(1);
        // Changing the box writes the index, as text, into a's boot column.
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("1"));

        menu.treeWidget()->setCurrentItem(b);
        emit menu.treeWidget()->itemClicked(b, 0);
        // b has no boot attribute. The box shows index 0, and merely selecting b writes nothing to
        // its column.
        QCOMPARE(boot->currentIndex(), 0);
        QVERIFY(!MenuRow::isSet(b, BootColumn));

        // Hiding a through a click rewrites its boot value to "0", whatever was chosen before.
        MenuRow::setChecked(a, false);
        emit menu.treeWidget()->itemClicked(a, 0);
        QCOMPARE(MenuRow::text(a, BootColumn), QStringLiteral("0"));
        // The written entry carries hide="1" and boot="0" together.
        QVERIFY(written(product(productName).data(), root, 0xFF)
                    .contains("<thirdApp func-name=\"a\" hide=\"1\" display-name=\"A\" "
                              "boot=\"0\"/>"));
    }
    // Forty entries of a package naming one picture: it is decoded once and
    // every row shows it; a drawing named .png is decoded for none.
    void aPictureNamedByManyEntriesIsDecodedOnce_data()
    {
        productColumn();
        rowPerProduct();
    }
    // Forty links share two files. A correct decode must happen once however many rows name it,
    // and the drawing must not be decoded at all.
    void aPictureNamedByManyEntriesIsDecodedOnce()
    {
        QFETCH(QString, productName);
        // A 512 x 512 solid picture saved as a real PNG.
        QImage picture(512, 512, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        QVERIFY(picture.save(QStringLiteral("tmp/icon/big.png")));
        ::writeFile(QStringLiteral("tmp/icon/drawing.png"),
                    "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9000\" "
                    "height=\"9000\"/>");
        // Forty links in all. Odd indexes name big.png and even ones name drawing.png, twenty
        // each.
        QByteArray xml = "<menu>";
        for (int i = 0; i < 40; ++i)
            xml += QStringLiteral("<link display-name=\"L%1\" hide=\"0\" icon=\"icon/%2.png\"/>")
                       .arg(i)
                       .arg(i % 2 ? QStringLiteral("big") : QStringLiteral("drawing"))
                       .toUtf8();
        xml += "</menu>";
        // beginOpen is called before the count is taken, so only this open's decodes are measured.
        OutsidePictures::beginOpen();
        const int before = OutsidePictures::decodeCount();
        ProductMenu menu(product(productName).data());
        QVERIFY(menu.readShown(xml));
        QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        for (int i = 0; i < 40; ++i) {
            QTreeWidgetItem* row = rowOf(root, QStringLiteral("L%1").arg(i));
            QVERIFY(row);
            // Odd rows, the ones on big.png, show an icon. Even rows, on the drawing, show none.
            QCOMPARE(row->icon(LabelColumn).pixmap(16, 16).isNull(), i % 2 == 0);
        }
        // Twenty rows name big.png, yet the count grows by exactly one.
        QCOMPARE(OutsidePictures::decodeCount() - before, 1);
    }
};

VC_TEST_MAIN(TestMenuProducts)
#include "tst_MenuProducts.moc"
