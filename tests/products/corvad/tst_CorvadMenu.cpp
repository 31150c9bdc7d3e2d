// The Corvad menu editor on its own: the catalogue it starts from, the check
// rules and the two masks they keep, menu.xml written and read back (golden
// file, round trips, one element at a time, errors), and the edits that move
// entries: an applet dropped into a folder, a folder deleted, the panel
// following the current entry.
#include "AppGlobals.h"
#include "AppTreeWidget.h"
#include "CorvadModule.h"
#include "Menu.h"
#include "MenuRow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

namespace {

// Returns the first row, in a depth-first walk from the invisible root, whose function name
// matches exactly, or null when none does.
QTreeWidgetItem* entry(Menu& menu, const QString& funcName)
{
    for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget->invisibleRootItem())) {
        if (MenuRow::funcName(row) == funcName)
            return row;
    }
    return nullptr;
}

// Function names of the top-level rows only, in tree order.
QStringList topLevelNames(Menu& menu)
{
    QStringList names;
    for (int i = 0; i < menu.treeWidget->topLevelItemCount(); ++i)
        names << MenuRow::funcName(menu.treeWidget->topLevelItem(i));
    return names;
}

// Ticks or unticks a row found by function name. Changing its check state makes the menu's check
// rules react, as checkRules relies on. A missing row fails the test.
void setChecked(Menu& menu, const QString& funcName, bool checked)
{
    QTreeWidgetItem* row = entry(menu, funcName);
    QVERIFY2(row, qPrintable(funcName));
    row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// Resets the globals that a menu read changes before building a new Menu: a full config mask and
// no contacts or settings file. entryElements checks these globals afterwards.
std::unique_ptr<Menu> freshMenu()
{
    Corvad::flagConfig = 0xFF;
    Corvad::phonebookConfigFile.clear();
    Corvad::settingsConfigFile.clear();
    return std::make_unique<Menu>();
}

QByteArray menuFile(const QByteArray& body)
{
    // Wraps entries in the version 2 menu root, with the body on its own line.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"2\">\n" + body + "\n</menu>\n";
}

// A bare tree for the writer: entries made here, not from the catalogue.
QTreeWidgetItem* add(QTreeWidgetItem* holder, const char* kind, const QString& func, bool checked = true)
{
    // Sets only the kind, the function name and the column 0 text. A caller sets any other column
    // itself.
    auto* row = new QTreeWidgetItem;
    holder->addChild(row);
    row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    MenuRow::setText(row, KindColumn, QLatin1String(kind));
    MenuRow::setText(row, FuncNameColumn, func);
    row->setText(0, func);
    return row;
}

class Renamer : public QTranslator
{
public:
    // Translates only the source socialnetwork in the Menu context, into Social. The empty string
    // returned for anything else leaves that text untranslated.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "Menu" && QByteArray(source) == "socialnetwork" ? QStringLiteral("Social")
                                                                                      : QString();
    }
    // Reports that it holds translations; without this override a translator with no loaded file
    // counts as empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestCorvadMenu : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue's link ships its picture from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
    }

    // Both masks are zeroed first, so the values checked below come from building the catalogue.
    void catalogueStartsTickedWithEveryBit()
    {
        Corvad::flagApplet = 0;
        Corvad::flagScreensaver = 0;
        auto menu = freshMenu();
        const QStringList top = topLevelNames(*menu);
        // 33 top-level rows and 35 nested ones, 68 in the walk, all of them ticked.
        QCOMPARE(top.size(), 33);
        QCOMPARE(top.mid(0, 11),
                 QStringList({"settings", "callhistory", "phonebook", "BLF", "messages", "camera", "webbrowser",
                              "setup_guide", "user_guide", "status", "tarvel_app"}));
        QCOMPARE(top.mid(11, 8),
                 QStringList({"photo", "music", "video", "news", "games", "socialnetwork", "treasure_box", "tools"}));
        QCOMPARE(top.at(19), QStringLiteral("phonebook_applet"));
        QCOMPARE(top.at(32), QStringLiteral("Veltrona Network"));
        const QList<QTreeWidgetItem*> all = MenuRow::preorder(menu->treeWidget->invisibleRootItem());
        QCOMPARE(all.size(), 33 + 35);
        for (QTreeWidgetItem* row : all)
            QCOMPARE(row->checkState(0), Qt::Checked);
        // Item flags as Qt values: 0x3d is selectable, drag-enabled, drop-enabled, user-checkable
        // and enabled. tetris inside the folder has 0x35, which lacks only drop-enabled, so
        // nothing can be dropped onto it.
        QCOMPARE(int(entry(*menu, "games")->flags()), 0x3d);
        QCOMPARE(int(entry(*menu, "tetris")->flags()), 0x35);
        // A fully ticked catalogue sets all thirteen applet bits and the four source bits, 0x0F.
        QCOMPARE(Corvad::flagApplet, 0x1FFF);
        QCOMPARE(int(Corvad::flagScreensaver), 0x0F);
        QTreeWidgetItem* tarvel = entry(*menu, "tarvel_app");
        // tarvel_app has its argument column set to an empty string, which isSet tells apart from
        // a column never set.
        QVERIFY(MenuRow::isSet(tarvel, ArgColumn) && MenuRow::text(tarvel, ArgColumn).isEmpty());
        QCOMPARE(MenuRow::text(entry(*menu, "phonebook"), ConfigFileColumn), QStringLiteral("phonebook_config.xml"));
        QCOMPARE(MenuRow::text(entry(*menu, "settings"), ConfigFileColumn), QStringLiteral("settings_config.xml"));
        // The last top-level row is a link whose picture comes from the config directory that
        // initTestCase installs.
        QTreeWidgetItem* link = menu->treeWidget->topLevelItem(32);
        QCOMPARE(MenuRow::kind(link), QStringLiteral("link"));
        QCOMPARE(MenuRow::text(link, IconColumn), QStringLiteral("./config/Veltrona Network.png"));
        QVERIFY(!MenuRow::text(link, LinkUrlColumn).isEmpty());
        // A freshly built catalogue counts as saved, with select-all ticked and the first
        // top-level row shown in the panel.
        QVERIFY(menu->checkBoxSelectAll->isChecked());
        QVERIFY(menu->isSaved());
        QCOMPARE(menu->shownItem(), menu->treeWidget->topLevelItem(0));
    }

    void checkRules_data()
    {
        // A step is +name or -name to tick or untick a row, applet:N or saver:N to pass a mask to
        // the menu, or all:0 or all:1 for select-all.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("applets");
        QTest::addColumn<int>("sources");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("unchecked");
        const int all = 0x1FFF;
        // Unticking a folder unticks every source inside it and clears the whole source mask;
        // camera, outside it, stays ticked.
        QTest::newRow("folder off") << QStringList{"-photo"} << all << 0x00
                                    << QStringList{"camera"}
                                    << QStringList{"photo", "flickr", "phanfare", "photobucket", "world_photo"};
        // Ticking one source back ticks its folder again, but sets only that source's bit, 0x01
        // for flickr, and leaves the other sources off.
        QTest::newRow("source back on") << QStringList{"-photo", "+flickr"} << all << 0x01
                                        << QStringList{"photo", "flickr"} << QStringList{"phanfare", "slide_show"};
        // Unticking an application unticks its applet too, clearing that applet's bit, 0x0008 for
        // the phonebook applet.
        QTest::newRow("application takes its applet") << QStringList{"-phonebook"} << (all & ~0x0008) << 0x0F
                                                      << QStringList{} << QStringList{"phonebook", "phonebook_applet"};
        // Ticking an applet ticks its application back, and every applet bit ends set.
        QTest::newRow("applet brings its application") << QStringList{"-BLF", "+BLF_applet"} << all << 0x0F
                                                       << QStringList{"BLF", "BLF_applet"} << QStringList{};
        // Unticking an applet on its own clears its bit, 0x1000 for BLF_applet, and leaves the
        // application ticked.
        QTest::newRow("applet alone off") << QStringList{"-BLF_applet"} << (all & ~0x1000) << 0x0F
                                          << QStringList{"BLF"} << QStringList{"BLF_applet"};
        // A mask with one bit set, 1024 here, ticks the matching applet back.
        QTest::newRow("layout asks for an applet") << QStringList{"-stock_applet", "applet:1024"} << all << 0x0F
                                                   << QStringList{"stock_applet"} << QStringList{};
        // Masks with several bits or none, 3 and 0 here, tick nothing, so both bits stay clear.
        QTest::newRow("several bits are no request")
            << QStringList{"-weather_applet", "-rssnews_applet", "applet:3", "applet:0"} << (all & ~0x3) << 0x0F
            << QStringList{} << QStringList{"weather_applet", "rssnews_applet"};
        // saver:8 ticks world_photo and its photo folder, sets only bit 0x08, and leaves flickr
        // off.
        QTest::newRow("screen saver asks for a source") << QStringList{"-photo", "saver:8"} << all << 0x08
                                                        << QStringList{"photo", "world_photo"} << QStringList{"flickr"};
        // Select-all off empties both masks and unticks rows of every kind: item, folder entry,
        // applet and link.
        QTest::newRow("select all off") << QStringList{"all:0"} << 0 << 0 << QStringList{}
                                        << QStringList{"settings", "tetris", "weather_applet", "Veltrona Network"};
        // Select-all on ticks everything again after the photo folder was turned off.
        QTest::newRow("select all on") << QStringList{"-photo", "all:1"} << all << 0x0F
                                       << QStringList{"photo", "flickr", "games"} << QStringList{};
    }

    void checkRules()
    {
        QFETCH(QStringList, steps);
        auto menu = freshMenu();
        QSignalSpy announced(menu.get(), &Menu::appletStateChanged);
        for (const QString& step : steps) {
            if (step.startsWith('+') || step.startsWith('-')) {
                setChecked(*menu, step.mid(1), step.startsWith('+'));
            } else if (step.startsWith("applet:")) {
                menu->setAppletCheckState(step.mid(7).toInt());
            } else if (step.startsWith("saver:")) {
                menu->setScreensaverCheckState(static_cast<unsigned char>(step.mid(6).toInt()));
            } else {
                // setChecked does not emit clicked, so the signal is emitted by hand with the new
                // state to reach the menu's select-all handling.
                menu->checkBoxSelectAll->setChecked(step == "all:1");
                emit menu->checkBoxSelectAll->clicked(step == "all:1");
            }
        }
        QTEST(Corvad::flagApplet, "applets");
        QTEST(int(Corvad::flagScreensaver), "sources");
        QFETCH(QStringList, checked);
        QFETCH(QStringList, unchecked);
        for (const QString& name : checked)
            QVERIFY2(entry(*menu, name)->checkState(0) == Qt::Checked, qPrintable(name));
        for (const QString& name : unchecked)
            QVERIFY2(entry(*menu, name)->checkState(0) == Qt::Unchecked, qPrintable(name));
        // Every row makes the menu announce an applet state at least once, and leaves it unsaved.
        QVERIFY(!announced.isEmpty());
        QVERIFY(!menu->isSaved());
    }

    void writerGoldenFile()
    {
        auto menu = freshMenu();
        AppTreeWidget* tree = menu->treeWidget;
        tree->clear();
        // Built as the writer may meet it, the rules left out.
        const QSignalBlocker noRules(tree);
        QTreeWidgetItem* root = tree->invisibleRootItem();
        QTreeWidgetItem* settings = add(root, "item", "settings", false);
        MenuRow::setText(settings, ConfigFileColumn, "settings_config.xml");
        QTreeWidgetItem* phonebook = add(root, "item", "phonebook");
        MenuRow::setText(phonebook, ConfigFileColumn, "phonebook_config.xml");
        MenuRow::setText(phonebook, QuickLaunchColumn, "1");
        add(add(root, "submenu", "games", false), "item", "tetris");
        QTreeWidgetItem* tools = add(root, "submenu", "tools");
        QTreeWidgetItem* calc = add(tools, "item", "calculator");
        // calc's display name is set to an empty string, which isSet tells apart from a name never
        // set.
        MenuRow::setText(calc, DisplayNameColumn, "");
        MenuRow::setText(calc, IconAnimationColumn, "zoomax");
        add(tools, "item", "calendar", false);
        // Four link addresses: one without a scheme, one with an upper-case scheme, an empty one,
        // and one with a scheme after other text.
        const char* urls[] = {"x.org", "HTTP://x", "", "see ftp://a"};
        for (const char* url : urls) {
            QTreeWidgetItem* link = add(root, "link", QString());
            MenuRow::setText(link, DisplayNameColumn, QStringLiteral("L ") + url);
            MenuRow::setText(link, LinkUrlColumn, QLatin1String(url));
            MenuRow::setText(link, TypeColumn, "zylapp");
        }
        add(root, "applet", "weather_applet");
        // The contacts group is cleared from the config mask only after the rows are built and
        // just before the write; the golden file holds the result.
        Corvad::flagConfig = 0xFF & ~Corvad::Group::Contacts;

        QVERIFY(menu->writeMenuFile("tmp/menu.xml"));
        // Compared as lists of lines, so a failure reports the first differing line.
        QCOMPARE(QString::fromUtf8(readFile("tmp/menu.xml")).split('\n'),
                 QString::fromUtf8(readFile(QStringLiteral(VC_TESTDATA_DIR) + "/menu_golden.xml")).split('\n'));
        QVERIFY(menu->isSaved());
    }

    void unwritableFileLeavesUnsaved()
    {
        auto menu = freshMenu();
        setChecked(*menu, "camera", false);
        // A directory standing at the file's path makes the write fail. The error reaches stderr,
        // and the earlier untick keeps the menu unsaved.
        QVERIFY(QDir().mkpath("tmp/menu.xml"));
        StderrCapture err;
        QVERIFY(!menu->writeMenuFile("tmp/menu.xml"));
        QVERIFY(err.take().startsWith("Error: Cannot write file"));
        QVERIFY(!menu->isSaved());
    }

    // Edits that must survive a save and an open.
    void uncheckedFolderEntryStaysUnchecked()
    {
        auto menu = freshMenu();
        // Unticking one game leaves the games folder and the other games ticked, and a write
        // followed by a read of the same file must keep exactly that.
        setChecked(*menu, "tetris", false);
        QVERIFY(menu->writeMenuFile("tmp/menu.xml"));
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        QCOMPARE(entry(*menu, "tetris")->checkState(0), Qt::Unchecked);
        QCOMPARE(entry(*menu, "sudoku")->checkState(0), Qt::Checked);
        QCOMPARE(entry(*menu, "games")->checkState(0), Qt::Checked);
    }

    void folderWithoutNameKeepsItsLink()
    {
        auto menu = freshMenu();
        // A folder added by hand with no display name, holding one link with an address.
        QTreeWidgetItem* folder = add(menu->treeWidget->invisibleRootItem(), "submenu", "mine");
        QTreeWidgetItem* link = add(folder, "link", "site");
        MenuRow::setText(link, DisplayNameColumn, "site");
        MenuRow::setText(link, LinkUrlColumn, "http://a.example/");
        QVERIFY(menu->writeMenuFile("tmp/menu.xml"));
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        QTreeWidgetItem* back = entry(*menu, "mine");
        QVERIFY(back && MenuRow::isFolder(back));
        // After the read the folder still shows mine and keeps the link as its only child.
        QCOMPARE(back->text(0), QStringLiteral("mine"));
        QCOMPARE(back->childCount(), 1);
        QCOMPARE(MenuRow::text(back->child(0), LinkUrlColumn), QStringLiteral("http://a.example/"));
    }

    void samePictureNamesStayApart()
    {
        // Two pictures share the file name p.png but sit in different directories with different
        // bytes; writePicture returns the bytes it wrote.
        const QByteArray first = writePicture("a/p.png", QSize(8, 8), Qt::red);
        const QByteArray second = writePicture("b/p.png", QSize(8, 8), Qt::blue);
        auto menu = freshMenu();
        MenuRow::setText(entry(*menu, "camera"), IconColumn, "a/p.png");
        MenuRow::setText(entry(*menu, "tetris"), IconColumn, "b/p.png");
        // A file in tmp/icon that no entry uses; the write removes it.
        writeFile("tmp/icon/stale.png", "left by a deleted entry");
        QVERIFY(menu->writeMenuFile("tmp/menu.xml"));
        QVERIFY(!QFile::exists("tmp/icon/stale.png"));
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        // After the read the icon columns point at the package's own copies. Each copy holds its
        // own picture's bytes, so the shared name did not let one overwrite the other.
        const QString camera = MenuRow::text(entry(*menu, "camera"), IconColumn);
        const QString tetris = MenuRow::text(entry(*menu, "tetris"), IconColumn);
        QCOMPARE(readFile(camera), first);
        QCOMPARE(readFile(tetris), second);
        // Saved again from the package's own copies: nothing moves.
        QVERIFY(menu->writeMenuFile("tmp/menu.xml"));
        QCOMPARE(readFile(camera), first);
        QCOMPARE(readFile(tetris), second);
    }

    void entryElements_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("func");     // the entry looked at afterwards
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("column");   // "icon", "config", "url": its value; "~" for none
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("contactsFile");

        // An unknown func-name is skipped without failing the read, and the next item still loads.
        QTest::newRow("unknown item") << QByteArray("<item func-name=\"nothing\"/><item func-name=\"camera\"/>")
                                      << "camera" << "item" << true << "" << "" << 0xFF << "";
        // Function names match case-sensitively, so PHONEBOOK finds no row. phonebook, absent from
        // the file, ends unticked and keeps its default config file.
        QTest::newRow("name in capitals")
            << QByteArray("<item func-name=\"PHONEBOOK\"/>") << "phonebook" << "item" << false << "config"
            << "phonebook_config.xml" << 0xFF << "";
        // A phonebook listed without config-file clears bit 0x40 of the config mask, 0xFF down to
        // 0xBF, and leaves the contacts file empty.
        QTest::newRow("contacts without file")
            << QByteArray("<item func-name=\"phonebook\"/>") << "phonebook" << "item" << true << "config"
            << "phonebook_config.xml" << 0xBF << "";
        // With its config-file, both the row's column and the global contacts file take that name,
        // and the mask stays full.
        QTest::newRow("contacts file")
            << QByteArray("<item func-name=\"phonebook\"><config-file>pb.xml</config-file></item>") << "phonebook"
            << "item" << true << "config" << "pb.xml" << 0xFF << "pb.xml";
        // A config-file that climbs out of the package is dropped: the default name stays, the
        // global stays empty and the mask stays full.
        QTest::newRow("contacts file outside")
            << QByteArray("<item func-name=\"phonebook\"><config-file>../v.xml</config-file></item>")
            << "phonebook" << "item" << true << "config" << "phonebook_config.xml" << 0xFF << "";
        // hide="1" reads as unticked, and the config file is still taken.
        QTest::newRow("hidden settings")
            << QByteArray("<item func-name=\"settings\" hide=\"1\"><config-file>s.xml</config-file></item>")
            << "settings" << "item" << false << "config" << "s.xml" << 0xFF << "";
        // An applet element naming an application does not turn that item into an applet, so
        // camera stays a ticked item.
        QTest::newRow("applet naming an application")
            << QByteArray("<applet func-name=\"camera\"/>") << "camera" << "applet" << true << "" << "" << 0xFF << "";
        // A package icon path is resolved against the menu file's directory and prefixed with ./.
        QTest::newRow("package picture") << QByteArray("<item func-name=\"camera\" icon=\"icon/a.png\"/>")
                                         << "camera" << "item" << true << "icon" << "./tmp/icon/a.png" << 0xFF << "";
        // An icon path that leads out of the package, to the secret.png written in the working
        // directory, leaves the icon unset.
        QTest::newRow("picture outside")
            << QByteArray("<item func-name=\"camera\" icon=\"icon/../../secret.png\"/>") << "camera" << "item" << true
            << "icon" << "~" << 0xFF << "";
        // A link with neither icon nor link-url still loads, with its icon unset.
        QTest::newRow("link without icon or address")
            << QByteArray("<link display-name=\"Veltrona Network\"/>") << "Veltrona Network" << "link" << true
            << "icon" << "~" << 0xFF << "";
        // A link's link-url fills its address column.
        QTest::newRow("link address") << QByteArray("<link display-name=\"site\"><link-url>a.b</link-url></link>")
                                      << "site" << "link" << true << "url" << "a.b" << 0xFF << "";
        // A link named like an item, even in capitals, does not take that item's place.
        QTest::newRow("link named like an application")
            << QByteArray("<item func-name=\"camera\"/><link display-name=\"CAMERA\"/>") << "camera" << "item" << true
            << "" << "" << 0xFF << "";
        // A source listed at the top level stays there instead of returning to its catalogue
        // folder.
        QTest::newRow("source at the top") << QByteArray("<item func-name=\"flickr\"/>") << "flickr" << "item" << true
                                           << "top" << "" << 0xFF << "";
    }

    void entryElements()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, func);
        // tmp/icon/a.png is the package picture the resolved path must name. secret.png sits
        // outside tmp so the escaping path has something to reach.
        writeFile("tmp/icon/a.png", "png");
        writeFile("secret.png", "secret");
        writeFile("tmp/menu.xml", menuFile(body));
        auto menu = freshMenu();
        StderrCapture err;
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        QTreeWidgetItem* row = entry(*menu, func);
        QVERIFY(row);
        QTEST(MenuRow::kind(row), "kind");
        QTEST(row->checkState(0) == Qt::Checked, "checked");
        QFETCH(QString, column);
        QFETCH(QString, value);
        // column picks one of three columns by name. ~ expects that column unset and any other
        // value expects its text. top expects a top-level row, and an empty column skips the
        // check.
        const int columns[] = {IconColumn, ConfigFileColumn, LinkUrlColumn};
        const QStringList names = {"icon", "config", "url"};
        if (names.contains(column)) {
            const int c = columns[names.indexOf(column)];
            if (value == "~")
                QVERIFY(!MenuRow::isSet(row, c));
            else
                QCOMPARE(MenuRow::text(row, c), value);
        } else if (column == "top") {
            QVERIFY(!row->parent());
        }
        QTEST(int(Corvad::flagConfig), "flags");
        QTEST(Corvad::phonebookConfigFile, "contactsFile");
        // A successful read leaves the menu saved.
        QVERIFY(menu->isSaved());
    }

    void linksKeepTheirOwnEntries()
    {
        writeFile("tmp/menu.xml", menuFile("<item func-name=\"camera\"/><link display-name=\"camera\"/>"
                                           "<link display-name=\"twin\"><link-url>http://1/</link-url></link>"
                                           "<link display-name=\"twin\"><link-url>http://2/</link-url></link>"
                                           "<submenu func-name=\"socialnetwork\"><link display-name=\"in\"/>"
                                           "</submenu>"));
        // Catalogue folders are found by their name, not by the text a
        // translation gives them.
        Renamer renamer;
        QCoreApplication::installTranslator(&renamer);
        // The translator is installed before the menu is built, so the social folder already shows
        // Social. The file's socialnetwork submenu must still find it.
        auto menu = freshMenu();
        QCOMPARE(entry(*menu, "socialnetwork")->text(0), QStringLiteral("Social"));
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        QStringList urls;
        int links = 0;
        // Counts every link in the tree and collects the addresses of the two links both named
        // twin.
        for (QTreeWidgetItem* row : MenuRow::preorder(menu->treeWidget->invisibleRootItem())) {
            if (MenuRow::kind(row) != "link")
                continue;
            ++links;
            if (row->text(0) == "twin")
                urls << MenuRow::text(row, LinkUrlColumn);
        }
        QCOMPARE(links, 5); // camera, twin, twin, in, and the catalogue's own (unticked)
        QCOMPARE(urls.size(), 2);
        // A case-insensitive, fixed-string search over the whole tree finds both the camera item
        // and the camera link, while findByKey still returns the item.
        QVERIFY(menu->treeWidget->findItems(menu->tr("camera"), Qt::MatchFixedString | Qt::MatchRecursive).size() == 2);
        QVERIFY(MenuRow::findByKey(menu->treeWidget->invisibleRootItem(), "item", "camera"));
        QTreeWidgetItem* social = entry(*menu, "socialnetwork");
        // The link read inside the social folder is appended after its existing children.
        QCOMPARE(MenuRow::funcName(social->child(social->childCount() - 1)), QStringLiteral("in"));
    }

    void readErrorsLeaveTheTree_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("line");
        // The missing row writes no file, and the other rows each put bad content in place. Each
        // row gives the expected start of the captured stderr text.
        QTest::newRow("missing") << QByteArray() << QByteArray("Error: Cannot read file tmp/menu.xml: ");
        QTest::newRow("malformed") << QByteArray("<menu><item></menu>") << QByteArray("Error: Parse error at line 1");
        QTest::newRow("other root") << QByteArray("<Menu/>") << QByteArray("Error: Not a menu file");
    }

    void readErrorsLeaveTheTree()
    {
        QFETCH(QByteArray, content);
        if (!content.isEmpty())
            writeFile("tmp/menu.xml", content);
        auto menu = freshMenu();
        // The untick made before the failed read must survive it, and the menu stays unsaved.
        setChecked(*menu, "camera", false);
        StderrCapture err;
        QVERIFY(!menu->readMenuFile("tmp/menu.xml"));
        QFETCH(QByteArray, line);
        QVERIFY2(err.take().startsWith(line), line);
        QCOMPARE(entry(*menu, "camera")->checkState(0), Qt::Unchecked);
        QVERIFY(!menu->isSaved());
    }

    void readRecomputesMasks()
    {
        // No "photo" and "phonebook" but its applet: the sources and the
        // applet end unticked, so their bits are clear.
        writeFile("tmp/menu.xml", menuFile("<applet func-name=\"phonebook_applet\"/><item func-name=\"camera\"/>"));
        auto menu = freshMenu();
        // Both masks were full after the catalogue was built; the read brings them both to zero.
        QVERIFY(menu->readMenuFile("tmp/menu.xml"));
        QCOMPARE(int(Corvad::flagScreensaver), 0);
        QCOMPARE(entry(*menu, "phonebook_applet")->checkState(0), Qt::Unchecked);
        QCOMPARE(Corvad::flagApplet, 0);
    }

    void appletDroppedIntoFolderMovesOutIntact()
    {
        // Collects the texts shown, so the single warning can be checked.
        ScriptedPrompt prompt;
        auto menu = freshMenu();
        QTreeWidgetItem* weather = entry(*menu, "weather_applet");
        QTreeWidgetItem* clock = entry(*menu, "digital_clock_applet");
        MenuRow::setText(weather, DisplayNameColumn, "Sky");
        QTreeWidgetItem* games = entry(*menu, "games");
        // Each applet is detached and inserted at index 1 of games, imitating what a drag into the
        // folder leaves behind; afterDrop then runs the menu's handling.
        for (QTreeWidgetItem* applet : {weather, clock}) {
            MenuRow::detach(applet);
            games->insertChild(1, applet);
        }
        const int before = Corvad::flagApplet;
        emit menu->treeWidget->afterDrop();
        // Both applets return to the top level with their tick and display name, the applet mask
        // is unchanged, and one warning covers both.
        QVERIFY(!weather->parent() && !clock->parent());
        QCOMPARE(weather->checkState(0), Qt::Checked);
        QCOMPARE(MenuRow::text(weather, DisplayNameColumn), QStringLiteral("Sky"));
        QCOMPARE(Corvad::flagApplet, before);
        QCOMPARE(prompt.texts("warning"), QStringList{"Can not move applet in to Folder,Place on top."});
        // games ends with flags 0x39, which is its catalogue 0x3d without drag-enabled, and with
        // 13 children once the applets are out.
        QCOMPARE(int(games->flags()), 0x39);
        QCOMPARE(games->childCount(), 13);
    }

    void deletingAFolderKeepsItsEntries()
    {
        auto menu = freshMenu();
        QTreeWidgetItem* social = entry(*menu, "socialnetwork");
        MenuRow::setText(entry(*menu, "twitter"), DisplayNameColumn, "Tw");
        setChecked(*menu, "facebook", false);
        // contextItem is the row the context menu acted on. The slot is invoked by name.
        menu->contextItem = social;
        QVERIFY(QMetaObject::invokeMethod(menu.get(), "deleteItem_Slot"));
        // The folder's children move to the top of the list in their own order, keeping display
        // names and tick states, and the folder itself is gone.
        QCOMPARE(topLevelNames(*menu).mid(0, 3), QStringList({"facebook", "twitter", "googlevoice"}));
        QVERIFY(!entry(*menu, "socialnetwork"));
        QCOMPARE(MenuRow::text(entry(*menu, "twitter"), DisplayNameColumn), QStringLiteral("Tw"));
        QCOMPARE(entry(*menu, "facebook")->checkState(0), Qt::Unchecked);
        QCOMPARE(entry(*menu, "twitter")->checkState(0), Qt::Checked);
        QVERIFY(!menu->isSaved());
    }

    void panelEditsTheEntryItShows()
    {
        auto menu = freshMenu();
        QTreeWidgetItem* camera = entry(*menu, "camera");
        QTreeWidgetItem* status = entry(*menu, "status");
        // A click shows camera. Moving the current item to status by key, without a click, must
        // move the panel too.
        emit menu->treeWidget->itemClicked(camera, 0);
        // Keys move the current entry without a click.
        menu->treeWidget->setCurrentItem(status);
        QCOMPARE(menu->shownItem(), status);
        // Ticking the display-name box and typing writes into status's column, while camera's
        // display name stays unset.
        menu->checkBoxDisplayName->click();
        QTest::keyClicks(menu->lineEditDisplayName, "Mine");
        QCOMPARE(MenuRow::text(status, DisplayNameColumn), QStringLiteral("Mine"));
        QVERIFY(!MenuRow::isSet(camera, DisplayNameColumn));
    }
};

VC_TEST_MAIN(TestCorvadMenu)
#include "tst_CorvadMenu.moc"
