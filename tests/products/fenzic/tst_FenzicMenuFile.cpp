// menu.xml reading and writing with the Fenzic data, on plain rows (no editor).
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "FenzicMenuData.h"
#include "Fenzic_ConfigFlags.h"
#include "MenuRow.h"
#include "MenuXmlReader.h"
#include "MenuXmlWriter.h"
#include "OutsidePicture.h"
#include "ProductMenuData.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QTreeWidgetItem>

namespace {

// Collects what the reader reports through its hooks, in the order the reader calls them, so tests
// can check which rows the file changed and which further applications it announced.
struct Recorder : MenuXmlReader::Hooks
{
    // Function names of the rows the reader applied settings to; a catalogue-only read gives one
    // entry per catalogue row, 45 in all.
    QStringList applied;
    QStringList announced; // display names of further applications read
    void rowApplied(QTreeWidgetItem* row) override { applied << MenuRow::funcName(row); }
    void thirdAppRead(QTreeWidgetItem* row) override { announced << MenuRow::text(row, DisplayNameColumn); }
};

// Loads the product catalogue into the caller's document and returns its root, or a null element
// when the resource fails to load; the caller supplies the document so it lives in the caller's
// scope.
QDomElement catalogueRoot(QDomDocument& doc)
{
    if (!MenuXmlReader::load(fenzicMenuData().catalogueResource, &doc))
        return QDomElement();
    return doc.documentElement();
}

// Catalogue first, then the file's entries, as the editor reads a menu.xml.
bool readMenu(QTreeWidgetItem* root, const QString& path, Recorder* rec = nullptr, bool* contactsEmpty = nullptr)
{
    QDomDocument file;
    if (!MenuXmlReader::load(path, &file))
        return false;
    QDomDocument cat;
    MenuXmlReader reader(fenzicMenuData(), root, rec);
    // The catalogue is read before the entries so that an entry naming a built-in finds an
    // existing row to update instead of adding one.
    reader.readCatalogue(catalogueRoot(cat));
    reader.readEntries(file.documentElement());
    // The flag is written only when the caller asks for it, so callers passing nothing keep their
    // own value.
    if (contactsEmpty)
        *contactsEmpty = reader.contactsConfigEmpty();
    return true;
}

// Writes the tree into memory and returns the bytes, or an empty array if the writer fails, which
// makes any byte comparison fail. The flags default to all bits set, so no option such as the
// contacts config file is masked out.
QByteArray writeMenu(const QTreeWidgetItem* root, unsigned char flags = 0xFF, QStringList* apks = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MenuXmlWriter writer(fenzicMenuData(), flags);
    // Icons are resolved against tmp/icon, the folder init recreates before each test, so written
    // icon attributes come out as icon/<name>.
    writer.setIconFolder(tmpDir + QStringLiteral("/icon"));
    if (!writer.write(&buffer, root))
        return QByteArray();
    if (apks) {
        *apks = writer.apkInUse().values();
        apks->sort();
    }
    return buffer.data();
}

// Returns the first row in preorder whose label matches, so a folder wins over a same-named row
// inside it; nullptr when nothing matches.
QTreeWidgetItem* findLabel(const QTreeWidgetItem* root, const QString& label)
{
    for (QTreeWidgetItem* row : MenuRow::preorder(root)) {
        if (row->text(LabelColumn) == label)
            return row;
    }
    return nullptr;
}

// Direct children only; labels inside a folder need a call on that folder.
QStringList labels(const QTreeWidgetItem* parent)
{
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i)
        out << parent->child(i)->text(LabelColumn);
    return out;
}


// Wraps a fragment in the XML declaration and a version 4 menu root, so data rows give just the
// entries under test.
QByteArray menuXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"4\">\n" + body + "\n</menu>\n";
}

} // namespace

class TestFenzicMenuFile : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test. It wipes and recreates the tmp tree and resets both config-file
    // names and the option flags. Reading Contacts and Settings entries sets those globals, and a
    // value left by one test would change the next.
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        // QVERIFY ends the test at once if the icon folder cannot be made.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
        Fenzic_settingsConfigFile.clear();
        Fenzic_phonebookConfigFile.clear();
        Fenzic::flagConfig = 0xFF;
    }

    // Reading only the catalogue must give the fixed order of 45 top-level rows, each checked,
    // each with a picture and none a drop target.
    void catalogueGivesPinnedOrderAllChecked()
    {
        QTreeWidgetItem root;
        QDomDocument cat;
        Recorder rec;
        MenuXmlReader reader(fenzicMenuData(), &root, &rec);
        reader.readCatalogue(catalogueRoot(cat));
        const QStringList expected = {
            "Account(2X2) applet", "Account(4X2) applet", "Account(4X3) applet", "Account(Fixed) applet",
            "FileManager", "Browser", "Downloads", "Gallery", "BlackList", "SMS", "Phone", "Call History",
            "Contacts", "Settings", "VT Market", "PNP", "BS-IM&P", "Music", "Email", "Diagnosis",
            "IP Location", "Lync Setup", "Calendar", "Calculator", "Clock", "Backup", "Camera", "Conf",
            "FTPServer", "MPK", "Recorder", "Voice Mail", "MPK(4X4) applet", "MPK(3X4) applet",
            "MPK(2X4) applet", "Bookmarks(2X2) applet", "DigitalClock applet", "AnalogClock applet",
            "Calendar applet", "Music applet", "RSSNews applet", "PhoneWidget applet", "WeatherForecast applet",
            "SystemSettings(5X1) applet", "SystemSettings(3X1) applet"};
        QCOMPARE(labels(&root), expected);
        // One hook call per catalogue row: the 45 labels above give 45 calls.
        QCOMPARE(rec.applied.size(), 45);
        for (QTreeWidgetItem* row : MenuRow::preorder(&root)) {
            QVERIFY(MenuRow::isChecked(row));
            QVERIFY(!row->icon(LabelColumn).pixmap(32, 32).isNull());
            QVERIFY(!(row->flags() & Qt::ItemIsDropEnabled));
        }
        // The label shown differs from the function name the file uses as the key, which
        // builtInsAreFoundByKind relies on.
        QTreeWidgetItem* sms = findLabel(&root, QStringLiteral("SMS"));
        QCOMPARE(MenuRow::funcName(sms), QStringLiteral("VtMessage"));
        QCOMPARE(MenuRow::text(sms, PackageNameColumn), QStringLiteral("com.ruzevi.module.message"));
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Settings")), ConfigFileColumn),
                 QStringLiteral("settings_config.xml"));
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Contacts")), ConfigFileColumn),
                 QStringLiteral("phonebook_config.xml"));
        // The catalogue leaves display name and boot unset rather than empty; such rows are
        // written with only func-name and hide, as Calculator is in roundTripKeepsEveryEntry.
        QVERIFY(!MenuRow::isSet(sms, DisplayNameColumn));
        QVERIFY(!MenuRow::isSet(sms, BootColumn));
    }

    // Reads a file holding every entry kind after the catalogue, then checks order, nesting,
    // announcements and which fields end up set or unset.
    void everyKindIsRead()
    {
        QTreeWidgetItem root;
        Recorder rec;
        bool contactsEmpty = true;
        QVERIFY(readMenu(&root, QStringLiteral(VC_TESTDATA_DIR "/menu_every_kind.xml"), &rec, &contactsEmpty));
        // contactsEmpty starts true, so this proves the reader wrote false for a file whose
        // Contacts entry names a config file.
        QVERIFY(!contactsEmpty);

        // Every entry the file names stands in the file's order, built-in
        // ones too, above the catalogue entries it does not name; Calculator
        // moved into its folder; unknown elements are dropped.
        const QStringList top = labels(&root);
        QCOMPARE(top.mid(0, 9), QStringList({"Settings", "Contacts", "MPK(4X4) applet", "Portal", "Tools Folder",
                                             "Mail", "Shop", "Empty", "Account(2X2) applet"}));
        // Five entries exist only in the file: Portal, Tools Folder, Mail, Shop and Empty. The
        // catalogue's 45 rows lose Calculator to the folder, leaving 44 at the top.
        QCOMPARE(top.size(), 5 + 44);
        QVERIFY(!top.contains(QStringLiteral("NotInCatalogue")));

        QTreeWidgetItem* tools = findLabel(&root, QStringLiteral("Tools Folder"));
        QCOMPARE(labels(tools), QStringList({"Calculator", "Inner", "Deeper", "Store"}));
        QCOMPARE(MenuRow::funcName(tools), QStringLiteral("Tools"));
        // The file's icon name is stored with ./tmp/ in front, the path the row loads the picture
        // from; the writer turns it back into icon/... on save.
        QCOMPARE(MenuRow::text(tools, IconColumn), QStringLiteral("./tmp/icon/folder.png"));
        // Folders accept drops, unlike the catalogue's built-in leaves.
        QVERIFY(tools->flags() & Qt::ItemIsDropEnabled);
        // child(2) is the third entry in Tools, Deeper by the label list above.
        QTreeWidgetItem* deeper = tools->child(2);
        QVERIFY(!MenuRow::isChecked(deeper));
        QCOMPARE(labels(deeper->child(0)), QStringList({"Deep App"}));
        QTreeWidgetItem* deep = deeper->child(0)->child(0);
        QCOMPARE(MenuRow::text(deep, ApkNameColumn), QStringLiteral("deep"));
        QCOMPARE(MenuRow::text(deep, PackageNameColumn), QStringLiteral("p.deep"));

        // Further applications are announced at any depth.
        QCOMPARE(rec.announced, QStringList({"Deep App", "Mail"}));

        // Store is a market entry: its address lives in the link URL column, while argument, boot
        // and package stay unset.
        QTreeWidgetItem* store = tools->child(3);
        QCOMPARE(MenuRow::funcName(store), QStringLiteral("Store"));
        QVERIFY(!MenuRow::isSet(store, ArgColumn));
        QVERIFY(!MenuRow::isSet(store, BootColumn));
        QVERIFY(!MenuRow::isSet(store, PackageNameColumn));
        QCOMPARE(MenuRow::text(store, LinkUrlColumn), QStringLiteral("market://details?id=z"));

        // Null and empty stay apart; absent hide leaves no check state.
        QTreeWidgetItem* settings = findLabel(&root, QStringLiteral("Settings"));
        // The display name is set to the empty string, which isSet tells apart from the unset one
        // seen on SMS in the catalogue test.
        QVERIFY(MenuRow::isSet(settings, DisplayNameColumn));
        QCOMPARE(MenuRow::text(settings, DisplayNameColumn), QString(""));
        QVERIFY(!MenuRow::hasCheckState(findLabel(&root, QStringLiteral("Inner"))));
        QVERIFY(!MenuRow::hasCheckState(findLabel(&root, QStringLiteral("Empty"))));

        // Contacts is unchecked by the file and takes its icon from the package folder; reading it
        // and Settings also fills the two global config-file names.
        QTreeWidgetItem* contacts = findLabel(&root, QStringLiteral("Contacts"));
        QVERIFY(!MenuRow::isChecked(contacts));
        QCOMPARE(MenuRow::text(contacts, IconColumn), QStringLiteral("./tmp/icon/contacts.png"));
        QCOMPARE(Fenzic_phonebookConfigFile, QStringLiteral("phonebook_config.xml"));
        QCOMPARE(Fenzic_settingsConfigFile, QStringLiteral("settings_config.xml"));
        QVERIFY(!MenuRow::isChecked(findLabel(&root, QStringLiteral("MPK(4X4) applet"))));
    }

    // Reads the every-kind file and writes it, checking element order, tags and attributes of the
    // output. It then reads and writes once more to show the output is stable.
    void roundTripKeepsEveryEntry()
    {
        // The package's pictures.
        for (const char* name : {"contacts.png", "folder.png", "mail.png"})
            writePicture(QStringLiteral("tmp/icon/") + QLatin1String(name));
        // The pictures the rows name are put in tmp/icon first, since init leaves that folder
        // empty.
        QTreeWidgetItem first;
        QVERIFY(readMenu(&first, QStringLiteral(VC_TESTDATA_DIR "/menu_every_kind.xml")));
        QStringList apks;
        const QByteArray a = writeMenu(&first, 0xFF, &apks);
        // Only the two further applications, Deep App and Mail, contribute package files.
        QCOMPARE(apks, QStringList({"deep.apk", "mail.apk"}));

        QDomDocument doc;
        QVERIFY(doc.setContent(a));
        const QDomElement menu = doc.documentElement();
        QCOMPARE(menu.attribute("version"), QStringLiteral("4"));
        // The built-in entries the file names first keep their places.
        QDomElement e = menu.firstChildElement();
        QCOMPARE(e.attribute("func-name"), QStringLiteral("Settings"));
        e = e.nextSiblingElement();
        QCOMPARE(e.attribute("func-name"), QStringLiteral("Contacts"));
        // Two steps skip the MPK(4X4) applet element, which sits third.
        e = e.nextSiblingElement().nextSiblingElement();
        QCOMPARE(e.tagName(), QStringLiteral("link"));
        QCOMPARE(e.attribute("func-name"), QStringLiteral("Portal"));
        e = e.nextSiblingElement();
        QCOMPARE(e.attribute("display-name"), QStringLiteral("Tools Folder"));
        QCOMPARE(e.attribute("icon-animation"), QStringLiteral("zoomax"));
        // elementsByTagName counts all descendants of the Tools element, not only its children.
        QCOMPARE(e.elementsByTagName("submenu").count(), 2); // nested three deep
        QCOMPARE(e.elementsByTagName("thirdApp").at(0).toElement().attribute("func-name"),
                 QStringLiteral("deep"));
        e = e.nextSiblingElement();
        QCOMPARE(e.tagName(), QStringLiteral("thirdApp"));
        // Mail must carry exactly these nine attributes; the count check below is what catches an
        // extra one.
        const QStringList mailAttrs = {"func-name", "packageName", "className", "hide", "icon",
                                       "display-name", "quick-launch", "arg", "boot"};
        QCOMPARE(e.attributes().count(), mailAttrs.size());
        // The row's ./tmp/icon/mail.png path is written relative to the package.
        QCOMPARE(e.attribute("icon"), QStringLiteral("icon/mail.png"));
        QCOMPARE(e.attribute("boot"), QStringLiteral("2"));
        QCOMPARE(e.attribute("className"), QStringLiteral("com.example.mail.Main"));
        e = e.nextSiblingElement();
        QCOMPARE(e.tagName(), QStringLiteral("marketApp"));
        QCOMPARE(e.attribute("func-name"), QStringLiteral("Shop"));
        QCOMPARE(e.firstChildElement("link-url").text(), QStringLiteral("market://shop"));
        e = e.nextSiblingElement();
        // The Empty folder has no check state, so it is written with hide="1", and it has no icon
        // attribute.
        QCOMPARE(e.tagName(), QStringLiteral("submenu"));
        QCOMPARE(e.attribute("hide"), QStringLiteral("1")); // no check state
        QVERIFY(!e.hasAttribute("icon"));
        // The ampersand in the address is escaped on write.
        QVERIFY(a.contains("<link-url>http://portal.invalid/a?b=1&amp;c=2</link-url>"));
        // Settings keeps its empty display name as an attribute, because empty and unset differ,
        // alongside the arg and boot values the file gave.
        QVERIFY(a.contains("<item func-name=\"Settings\" hide=\"0\" display-name=\"\" arg=\"a1\" boot=\"0\">"));
        // Calculator has no other fields set, so it is written with only func-name and hide even
        // inside the folder.
        QVERIFY(a.contains("<item func-name=\"Calculator\" hide=\"0\"/>"));

        // Reading back and writing again gives the same file, byte for byte.
        writeFile(QStringLiteral("tmp/a.xml"), a);
        QTreeWidgetItem second;
        QVERIFY(readMenu(&second, QStringLiteral("tmp/a.xml")));
        // A byte-identical second write shows that reading the writer's output restores every
        // field the writer uses.
        QCOMPARE(writeMenu(&second), a);
    }

    // Only hide="1" unchecks a row; any other value, or no attribute at all, leaves the
    // catalogue's checked state.
    void hideAttribute_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0 shows") << " hide=\"0\"" << true;
        QTest::newRow("1 hides") << " hide=\"1\"" << false;
        QTest::newRow("other keeps") << " hide=\"yes\"" << true;
        QTest::newRow("none keeps") << "" << true;
    }
    void hideAttribute()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, checked);
        // Browser is a catalogue built-in, so the entry updates its existing row.
        writeFile(QStringLiteral("tmp/m.xml"), menuXml("<item func-name=\"Browser\"" + attribute.toUtf8() + "/>"));
        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        QCOMPARE(MenuRow::isChecked(findLabel(&root, QStringLiteral("Browser"))), checked);
    }

    // Each case writes one entry with hide="1" and expects the built-in with that label to be
    // unchecked only when the entry matched it. Matching goes by function name, ignoring case, and
    // by element kind, never by label.
    void builtInsAreFoundByKind_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("applied");
        QTest::newRow("label differs") << QByteArray("<item func-name=\"VtMessage\" hide=\"1\"/>") << "SMS" << true;
        QTest::newRow("applet label") << QByteArray("<applet func-name=\"MPK(6X1) applet\" hide=\"1\"/>")
                                      << "MPK(4X4) applet" << true;
        QTest::newRow("case ignored") << QByteArray("<item func-name=\"browser\" hide=\"1\"/>") << "Browser" << true;
        QTest::newRow("key, not label") << QByteArray("<item func-name=\"vtmessage\" hide=\"1\"/>") << "SMS" << true;
        // SMS is only the label; the key is VtMessage, so this entry matches nothing.
        QTest::newRow("label is no key") << QByteArray("<item func-name=\"SMS\" hide=\"1\"/>") << "SMS" << false;
        // Music applet is an applet in the catalogue, so an item element with that name does not
        // match it.
        QTest::newRow("applet as item") << QByteArray("<item func-name=\"Music applet\" hide=\"1\"/>")
                                        << "Music applet" << false;
        // A link never matches a built-in, even when its display name equals one.
        QTest::newRow("link named like a built-in")
            << QByteArray("<link display-name=\"Phone\" hide=\"1\"><link-url>u</link-url></link>") << "Phone" << false;
    }
    void builtInsAreFoundByKind()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, label);
        QFETCH(bool, applied);
        writeFile(QStringLiteral("tmp/m.xml"), menuXml(element));
        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        QTreeWidgetItem* builtIn = nullptr;
        // Link rows are skipped, so a link carrying the same label cannot be taken for the
        // built-in.
        for (QTreeWidgetItem* row : MenuRow::preorder(&root)) {
            if (row->text(LabelColumn) == label && MenuRow::kind(row) != MenuKind::Link)
                builtIn = row;
        }
        QVERIFY(builtIn);
        // A matched hide="1" leaves the row unchecked; an unmatched entry leaves the catalogue's
        // checked state.
        QCOMPARE(MenuRow::isChecked(builtIn), !applied);
        // However the entry is matched, the catalogue rows all remain at the top level.
        QVERIFY(labels(&root).size() >= 45);
    }

    // A file's packageName and className on a built-in do not replace the catalogue's, so Email
    // keeps its catalogue package and class.
    void fileAttributesDoNotReplaceCatalogueIdentity()
    {
        writeFile(QStringLiteral("tmp/m.xml"),
                  menuXml("<item func-name=\"Email\" packageName=\"x.y\" className=\"x.y.Z\" hide=\"0\"/>"));
        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        QTreeWidgetItem* email = findLabel(&root, QStringLiteral("Email"));
        QCOMPARE(MenuRow::text(email, PackageNameColumn), QStringLiteral("com.android.email"));
        QCOMPARE(MenuRow::text(email, ClassNameColumn), QStringLiteral("com.android.email.activity.Welcome"));
    }

    void folderEntriesAndOrder()
    {
        // F, A, M at the top level come back in that order; a built-in listed
        // in two folders ends in the later one; a link named like a built-in
        // gets a row of its own.
        writeFile(QStringLiteral("tmp/m.xml"),
                  menuXml("<submenu func-name=\"F\" display-name=\"F\" hide=\"0\"><item func-name=\"Clock\" "
                          "hide=\"1\"/></submenu>"
                          "<thirdApp func-name=\"a\" display-name=\"A\" hide=\"0\"/>"
                          "<marketApp display-name=\"M\" hide=\"0\"/>"
                          "<submenu func-name=\"G\" display-name=\"Gee\" hide=\"0\"><item func-name=\"Clock\" "
                          "hide=\"0\"/><link display-name=\"Clock\" hide=\"0\"/>"
                          "<submenu func-name=\"G\" display-name=\"Gee\" hide=\"0\"/></submenu>"));
        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        QCOMPARE(labels(&root).mid(0, 4), QStringList({"F", "A", "M", "Gee"}));
        // F lost Clock to G, which lists it later, so F ends with no rows.
        QCOMPARE(root.child(0)->childCount(), 0);
        QTreeWidgetItem* g = root.child(3);
        // The nested G is a new folder row, not a match for its parent, and the link keeps its own
        // row beside the built-in Clock.
        QCOMPARE(labels(g), QStringList({"Clock", "Clock", "Gee"}));
        QCOMPARE(MenuRow::kind(g->child(0)), QString(MenuKind::Item));
        // The checked state comes from G's hide="0", the later listing.
        QVERIFY(MenuRow::isChecked(g->child(0)));
        QCOMPARE(MenuRow::kind(g->child(1)), QString(MenuKind::Link));
        QCOMPARE(MenuRow::kind(g->child(2)), QString(MenuKind::Submenu));
        // Clock moved into G, so no top-level row carries its label.
        QCOMPARE(labels(&root).count(QStringLiteral("Clock")), 0);
    }

    // A market entry takes its address from a child element whatever its tag; with no child the
    // column stays null and the writer emits no link-url.
    void marketLinkAddress_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("url");
        QTest::newRow("link-url") << QByteArray("<marketApp display-name=\"M\"><link-url>u1</link-url></marketApp>")
                                  << "u1";
        QTest::newRow("other child") << QByteArray("<marketApp display-name=\"M\"><address>u2</address></marketApp>")
                                     << "u2";
        QTest::newRow("no child") << QByteArray("<marketApp display-name=\"M\"/>") << QString();
    }
    void marketLinkAddress()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, url);
        writeFile(QStringLiteral("tmp/m.xml"), menuXml(element));
        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        QTreeWidgetItem* m = root.child(0);
        QCOMPARE(MenuRow::text(m, LinkUrlColumn), url);
        const QByteArray out = writeMenu(&root);
        QCOMPARE(out.contains("<link-url>"), !url.isNull());
    }

    // In the empty case, an empty Contacts config file falls back to phonebook_config.xml in the
    // row, leaves the global null and reports contactsEmpty. An empty Settings file stays empty in
    // both row and global.
    void contactsAndSettingsFiles_data()
    {
        QTest::addColumn<QByteArray>("contacts");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("contactsColumn");
        QTest::addColumn<QString>("phonebookString");
        QTest::addColumn<bool>("contactsEmpty");
        QTest::addColumn<QString>("settingsColumn");
        QTest::newRow("named") << QByteArray("pb.xml") << QByteArray("s.xml") << "pb.xml"
                               << "pb.xml" << false << "s.xml";
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << "phonebook_config.xml" << QString() << true
                               << "";
    }
    void contactsAndSettingsFiles()
    {
        QFETCH(QByteArray, contacts);
        QFETCH(QByteArray, settings);
        QFETCH(QString, contactsColumn);
        QFETCH(QString, phonebookString);
        QFETCH(bool, contactsEmpty);
        QFETCH(QString, settingsColumn);
        writeFile(QStringLiteral("tmp/m.xml"),
                  menuXml("<item func-name=\"Contacts\" hide=\"0\"><config-file>" + contacts +
                          "</config-file></item><item func-name=\"Settings\" hide=\"0\"><config-file>" + settings +
                          "</config-file></item>"));
        QTreeWidgetItem root;
        bool empty = false;
        // empty starts false, so the empty case proves the reader set it.
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml"), nullptr, &empty));
        QCOMPARE(empty, contactsEmpty);
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Contacts")), ConfigFileColumn), contactsColumn);
        QCOMPARE(Fenzic_phonebookConfigFile, phonebookString.isNull() ? QString() : phonebookString);
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Settings")), ConfigFileColumn), settingsColumn);
        QCOMPARE(Fenzic_settingsConfigFile, settingsColumn);

        // A later catalogue build shows the named files.
        QTreeWidgetItem again;
        // A fresh reader without hooks reads only the catalogue. Its Contacts column shows pb.xml
        // after the named case, or the default name when the global is null.
        QDomDocument cat;
        MenuXmlReader(fenzicMenuData(), &again).readCatalogue(catalogueRoot(cat));
        QCOMPARE(MenuRow::text(findLabel(&again, QStringLiteral("Contacts")), ConfigFileColumn), contactsColumn);
    }

    // Puts a file outside tmp, a picture in tmp/pics and a link in tmp/icon pointing at the
    // outside file, then reads menu_path_tricks.xml and checks which names are kept.
    void craftedNamesStayInsideTheWorkingTree()
    {
        writeFile(QStringLiteral("secret.png"), "outside");
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/pics")));
        writePicture(QStringLiteral("tmp/pics/ok.png"));
        QVERIFY(QFile::link(QFileInfo(QStringLiteral("secret.png")).absoluteFilePath(),
                            QStringLiteral("tmp/icon/link.png")));

        QTreeWidgetItem root;
        QVERIFY(readMenu(&root, QStringLiteral(VC_TESTDATA_DIR "/menu_path_tricks.xml")));
        // These five rows get no icon path at all; only Camera's name, which resolves to
        // tmp/pics/ok.png, is kept.
        for (const char* label : {"Browser", "Email", "Music", "Gallery", "Backup"})
            QVERIFY2(!MenuRow::isSet(findLabel(&root, QLatin1String(label)), IconColumn), label);
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Camera")), IconColumn),
                 QStringLiteral("./tmp/pics/ok.png"));
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Contacts")), ConfigFileColumn),
                 QStringLiteral("phonebook_config.xml"));
        // The refused name falls back to the page's own, which the page then writes.
        QCOMPARE(Fenzic_phonebookConfigFile, QStringLiteral("phonebook_config.xml"));
        QCOMPARE(Fenzic_settingsConfigFile, QStringLiteral("settings_config.xml"));
        // The apk name on Evil is refused and left unset, while Good keeps good.
        QVERIFY(!MenuRow::isSet(findLabel(&root, QStringLiteral("Evil")), ApkNameColumn));
        QCOMPARE(MenuRow::text(findLabel(&root, QStringLiteral("Good")), ApkNameColumn), QStringLiteral("good"));

        // Saving copies no outside file into the package.
        const QByteArray out = writeMenu(&root);
        // Nothing from the outside file reaches the output.
        QVERIFY(!out.contains("secret"));
        // Camera's picture is written into tmp/icon and named relative to the package.
        QVERIFY(out.contains("icon=\"icon/ok.png\""));
        // The folder holds only the link made above and the picture the writer placed there;
        // QDir::System also lists entries that are not plain files.
        QCOMPARE(QDir(QStringLiteral("tmp/icon")).entryList(QDir::Files | QDir::System),
                 QStringList({"link.png", "ok.png"}));
        QFile secret(QStringLiteral("secret.png"));
        QVERIFY(secret.open(QIODevice::ReadOnly));
        // The outside file's content is unchanged after saving.
        QCOMPARE(secret.readAll(), QByteArray("outside"));
    }

    // Builds rows by hand to pin down what the writer emits for an empty tree, unset check states,
    // flag masks and nested folders.
    void writerRules()
    {
        QTreeWidgetItem root;
        // An empty tree gives a self-closing menu root.
        QCOMPARE(writeMenu(&root),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"4\"/>\n"));

        auto* contacts = new QTreeWidgetItem(&root);
        MenuRow::setChecked(contacts, true);
        MenuRow::setText(contacts, KindColumn, MenuKind::Item);
        MenuRow::setText(contacts, FuncNameColumn, QStringLiteral("Contacts"));
        MenuRow::setText(contacts, ConfigFileColumn, QStringLiteral("phonebook_config.xml"));
        // Item entries do not write a package name, so this value must not appear.
        MenuRow::setText(contacts, PackageNameColumn, QStringLiteral("not.written"));
        // The app row is never given a check state, and the writer then writes hide="1".
        auto* app = new QTreeWidgetItem(&root);
        MenuRow::setText(app, KindColumn, MenuKind::ThirdApp);
        MenuRow::setText(app, FuncNameColumn, QStringLiteral("x.apk"));
        auto* folder = new QTreeWidgetItem(&root);
        MenuRow::setChecked(folder, false);
        MenuRow::setText(folder, KindColumn, MenuKind::Submenu);
        MenuRow::setText(folder, FuncNameColumn, QStringLiteral("F"));
        auto* inner = new QTreeWidgetItem(folder);
        MenuRow::setChecked(inner, true);
        MenuRow::setText(inner, KindColumn, MenuKind::Link);
        MenuRow::setText(inner, FuncNameColumn, QStringLiteral("L"));
        // Set to the empty string rather than left unset, so the output carries display-name="".
        MenuRow::setText(inner, DisplayNameColumn, QStringLiteral(""));

        QStringList apks;
        const QByteArray on = writeMenu(&root, 0xFF, &apks);
        // The exact bytes show four spaces of indent per level and the config-file child, present
        // because every flag is on.
        QVERIFY(on.contains("<item func-name=\"Contacts\" hide=\"0\">\n        "
                            "<config-file>phonebook_config.xml</config-file>\n    </item>"));
        QVERIFY(on.contains("<thirdApp func-name=\"x.apk\" hide=\"1\"/>"));
        QVERIFY(on.contains("<submenu func-name=\"F\" hide=\"1\">\n        <link func-name=\"L\" hide=\"0\" "
                            "display-name=\"\"/>\n    </submenu>"));
        QCOMPARE(apks, QStringList({"x.apk"}));
        // Clearing only the contacts flag drops the config-file child, leaving Contacts
        // self-closing.
        const QByteArray off = writeMenu(&root, 0xFF & ~Fenzic::ContactsFlag);
        QVERIFY(off.contains("<item func-name=\"Contacts\" hide=\"0\"/>"));
    }

    // Each case must make load fail and print an error starting with the given text. In the
    // missing case no file is written, since init emptied tmp.
    void unreadableFilesLeaveRowsAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QByteArray() << "Error: Cannot read file tmp/m.xml: ";
        QTest::newRow("cut off") << QByteArray("<menu version=\"4\"><item func-name=\"Phone\"")
                                 << "Error: Parse error at line 1, column ";
        QTest::newRow("wrong root") << QByteArray("<settings/>") << "Error: Not a menu file";
        // A few KB zipped; the DOM parser would recurse once per level.
        QTest::newRow("submenus nested 50,000 deep")
            << "<menu version=\"4\">" + QByteArray("<submenu>").repeated(50000) +
                   QByteArray("</submenu>").repeated(50000) + "</menu>"
            << "Error: Parse error at line 1, column ";
    }
    void unreadableFilesLeaveRowsAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        if (!content.isNull())
            writeFile(QStringLiteral("tmp/m.xml"), content);
        QDomDocument doc;
        StderrCapture capture;
        // load is checked on its own, with no reader involved, so no rows can change.
        QVERIFY(!MenuXmlReader::load(QStringLiteral("tmp/m.xml"), &doc));
        // Only the prefix is compared; the rest of the message carries details such as the column
        // or the system's reason.
        QVERIFY2(QString::fromLocal8Bit(capture.take()).startsWith(error), qPrintable(error));
    }

    // A picture one pixel wider than MaxPictureSide is refused before decoding. The message below
    // shows 4097x1, so MaxPictureSide is 4096.
    void iconFarBeyondAnyScreenIsNotDecoded()
    {
        // Only the width passes the limit; a height of 1 keeps the file small.
        QImage(MaxPictureSide + 1, 1, QImage::Format_RGB32).save(QStringLiteral("tmp/icon/big.png"));
        QImage(16, 16, QImage::Format_RGB32).save(QStringLiteral("tmp/icon/small.png"));
        writeFile(QStringLiteral("tmp/m.xml"),
                  menuXml("<submenu func-name=\"Big\" display-name=\"Big\" icon=\"icon/big.png\"/>"
                          "<submenu func-name=\"Small\" display-name=\"Small\" icon=\"icon/small.png\"/>"));
        QTreeWidgetItem root;
        StderrCapture capture;
        QVERIFY(readMenu(&root, QStringLiteral("tmp/m.xml")));
        // Exactly one message is printed, for Big only.
        QCOMPARE(capture.take(), QByteArray("Error: Picture too large: ./tmp/icon/big.png (4097x1)\n"));
        QTreeWidgetItem* big = findLabel(&root, QStringLiteral("Big"));
        QVERIFY(big->icon(LabelColumn).isNull());
        // The path stays in the icon column, so the entry still names its picture even without a
        // decoded icon.
        QCOMPARE(MenuRow::text(big, IconColumn), QStringLiteral("./tmp/icon/big.png"));
        QVERIFY(!findLabel(&root, QStringLiteral("Small"))->icon(LabelColumn).isNull());
    }

    // Makes writeFile fail by putting a directory where the file should go, then shows the same
    // writer still writes to another path.
    void writeFileFailureIsReported()
    {
        QTreeWidgetItem root;
        MenuXmlWriter writer(fenzicMenuData(), 0xFF);
        // A directory at the target path makes opening it for writing fail.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/menu.xml")));
        StderrCapture capture;
        QVERIFY(!writer.writeFile(QStringLiteral("tmp/menu.xml"), &root));
        QVERIFY(capture.take().startsWith("Error: Cannot write filetmp/menu.xml: "));
        // The failure leaves the writer usable for a second call.
        QVERIFY(writer.writeFile(QStringLiteral("tmp/other.xml"), &root));
        QVERIFY(QFile::exists(QStringLiteral("tmp/other.xml")));
    }
};

VC_TEST_MAIN(TestFenzicMenuFile)
#include "tst_FenzicMenuFile.moc"
