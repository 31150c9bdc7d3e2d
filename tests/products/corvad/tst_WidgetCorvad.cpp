// The Corvad page: nine tabs over eight listed pages, tabs switched by the
// page-enable byte and the Config Setting boxes, the menu page's reread
// through its own copy (no file written), each Open starting from every page
// enabled, and Undo finding its page whatever the tab titles say.
#include "AppGlobals.h"
#include "AppTreeWidget.h"
#include "CorvadModule.h"
#include "Corvad_ConfigWidget.h"
#include "Corvad_MenuSetting.h"
#include "Corvad_ScreensaverSetting.h"
#include "Menu.h"
#include "MenuRow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetCorvad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>
#include <memory>

namespace {

// Builds a WidgetCorvad and calls init on it, then reaches its parts by position: tab 0 is the
// Config Setting widget and settings[0] the menu page.
struct Page
{
    Page()
    {
        page.init();
    }
    Corvad::ConfigWidget* config() { return qobject_cast<Corvad::ConfigWidget*>(page.tabWidget->widget(0)); }
    Corvad::MenuSetting* menuPage() { return qobject_cast<Corvad::MenuSetting*>(page.settings.value(0)); }
    Menu* menu() { return menuPage()->menuWidget(); }
    // Function names of the menu's top-level rows, in tree order.
    QStringList topLevel()
    {
        QStringList names;
        for (int i = 0; i < menu()->treeWidget->topLevelItemCount(); ++i)
            names << MenuRow::funcName(menu()->treeWidget->topLevelItem(i));
        return names;
    }
    // Enabled state of each tab, in tab order, to compare with a row of nine.
    QList<bool> enabledTabs()
    {
        QList<bool> out;
        for (int i = 0; i < page.tabWidget->count(); ++i)
            out << page.tabWidget->isTabEnabled(i);
        return out;
    }
    WidgetCorvad page;
};

// Wraps menu items in a version 2 menu root.
QByteArray menuFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"2\">\n" + body + "\n</menu>\n";
}

class TabTitles : public QTranslator
{
public:
    // Renames only WidgetCorvad's Config Setting tab; any other text gets a null string, which Qt
    // takes as no translation.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "WidgetCorvad" && QByteArray(source) == "Config Setting"
                   ? QStringLiteral("Konfiguration")
                   : QString();
    }
    // Reports itself non-empty so it counts as holding translations.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestWidgetCorvad : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue's link ships its picture from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        // Every case starts from an empty tmp and a rebuilt working tree, then
        // Corvad::startPackageOpen runs before any page is built.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(freshWorkingTree());
        Corvad::startPackageOpen();
    }

    void tabsInOrder()
    {
        // Values set before building: the page comes up with flagConfig 0xFF and every tab
        // enabled, while layoutConfigFile keeps its name.
        Corvad::flagConfig = 0x12;
        Corvad::layoutConfigFile = QStringLiteral("kept.xml");
        Page p;
        QCOMPARE(int(Corvad::flagConfig), 0xFF);
        QCOMPARE(Corvad::layoutConfigFile, QStringLiteral("kept.xml"));
        QStringList titles;
        for (int i = 0; i < p.page.tabWidget->count(); ++i)
            titles << p.page.tabWidget->tabText(i);
        QCOMPARE(titles, QStringList({"Config Setting", "App Setting", "System Setting", "Phonebook Setting",
                                      "Call Setting", "Layout Setting", "Screen Setting", "Screensaver Setting",
                                      "Maintenance Setting"}));
        // Nine tabs but eight pages: Config Setting has no entry in settings, so settings[i]
        // belongs to tab i + 1, as settings[2] for Phonebook and settings[6] for Screensaver
        // below.
        QCOMPARE(p.page.settings.size(), 8);
        QVERIFY(!p.enabledTabs().contains(false));
        // The phonebook and maintenance boxes start ticked; the account box is hidden.
        QVERIFY(p.config()->phonebookCheckBox->isChecked() && p.config()->maintenanceCheckBox->isChecked());
        QVERIFY(p.config()->accountCheckBox->isHidden());
    }

    void flagsSwitchTabs_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QList<bool>>("enabled");
        const bool y = true, n = false;
        // 0xBF clears bit 6 and disables only tab 3, Phonebook; 0xFB clears bit 2, the account's,
        // and changes no tab; 0x00 disables tabs 3 to 8 while Config, App and System stay enabled.
        QTest::newRow("contacts off") << 0xBF << QList<bool>{y, y, y, n, y, y, y, y, y};
        QTest::newRow("account off") << 0xFB << QList<bool>{y, y, y, y, y, y, y, y, y};
        QTest::newRow("all off") << 0x00 << QList<bool>{y, y, y, n, n, n, n, n, n};
    }

    void flagsSwitchTabs()
    {
        QFETCH(int, flags);
        Page p;
        // The byte is set directly, so on_flagConfigChanged is called to apply it, and applying
        // leaves the byte as it was.
        Corvad::flagConfig = static_cast<unsigned char>(flags);
        p.config()->on_flagConfigChanged();
        QTEST(p.enabledTabs(), "enabled");
        QCOMPARE(int(Corvad::flagConfig), flags);
    }

    void boxSwitchesItsTab()
    {
        Page p;
        // Unticking the layout box clears bit 4 (0xFF to 0xEF) and disables tab 5, Layout Setting;
        // ticking it sets both back.
        p.config()->layoutCheckBox->setChecked(false);
        QCOMPARE(int(Corvad::flagConfig), 0xEF);
        QVERIFY(!p.page.tabWidget->isTabEnabled(5));
        p.config()->layoutCheckBox->setChecked(true);
        QCOMPARE(int(Corvad::flagConfig), 0xFF);
        QVERIFY(p.page.tabWidget->isTabEnabled(5));
    }

    void openRestoresFileOrder()
    {
        Page p;
        // Every page writes its file first, as the shell has them do.
        QVERIFY(p.page.saveAll());
        // The menu file is then replaced with three items, so openAll reads something other than
        // what was saved.
        writeFile("tmp/menu.xml", menuFile("<item func-name=\"status\"/><item func-name=\"camera\"/>"
                                           "<item func-name=\"BLF\"/>"));
        p.page.openAll();
        // The hidden settings entry is written too, and so read last.
        QCOMPARE(p.topLevel().mid(0, 4), QStringList({"settings", "status", "camera", "BLF"}));
        // Reading leaves no menuTemp.xml behind, the page counts as saved, and saving again writes
        // a version 2 root.
        QVERIFY(!QFile::exists("tmp/menuTemp.xml"));
        QVERIFY(p.page.allSaved());
        QVERIFY(p.page.saveAll());
        QVERIFY(readFile("tmp/menu.xml").contains("<menu version=\"2\">"));
    }

    void eachOpenStartsFromEveryPage()
    {
        Page p;
        // A phonebook item without a config-file clears bit 6 on open (0xBF).
        writeFile("tmp/menu.xml", menuFile("<item func-name=\"phonebook\"/>"));
        p.page.openAll();
        QCOMPARE(int(Corvad::flagConfig), 0xBF);
        writeFile("tmp/menu.xml",
                  menuFile("<item func-name=\"phonebook\"><config-file>pb.xml</config-file></item>"));
        // The next open starts again from 0xFF: with a config-file the bit stays set and the
        // phonebook page, settings[2], takes the named file under tmp.
        p.page.openAll();
        QCOMPARE(int(Corvad::flagConfig), 0xFF);
        QCOMPARE(p.page.settings.at(2)->filePath, QStringLiteral("./tmp/pb.xml"));
    }

    void unreadableMenu_data()
    {
        QTest::addColumn<bool>("opening");
        QTest::newRow("open") << true;
        QTest::newRow("undo") << false;
    }

    void unreadableMenu()
    {
        QFETCH(bool, opening);
        Page p;
        writeFile("tmp/menu.xml", menuFile("<item func-name=\"camera\"/>"));
        p.page.openAll();
        QCOMPARE(p.topLevel().at(1), QStringLiteral("camera"));
        // After a good open the display name of row 1 is edited, then menu.xml is made unreadable.
        MenuRow::setText(p.menu()->treeWidget->topLevelItem(1), DisplayNameColumn, "edited");
        writeFile("tmp/menu.xml", "<menu><item>");
        StderrCapture err;
        if (opening) {
            // Open falls back to the catalogue, settings then callhistory, and the menu page is
            // unsaved since no file holds it.
            p.page.openAll();
            // The bare catalogue, which no file holds yet.
            QCOMPARE(p.topLevel().mid(0, 2), QStringList({"settings", "callhistory"}));
            QVERIFY(!p.menuPage()->isSaved());
        } else {
            // Undo on tab 1, the menu page, keeps the edited rows rather than reading the broken
            // file, and the page stays unsaved.
            p.page.tabWidget->setCurrentIndex(1);
            p.page.restoreCurrent();
            QCOMPARE(p.topLevel().at(1), QStringLiteral("camera"));
            QCOMPARE(MenuRow::text(p.menu()->treeWidget->topLevelItem(1), DisplayNameColumn),
                     QStringLiteral("edited"));
            QVERIFY(!p.menuPage()->isSaved());
        }
        // Neither path leaves menuTemp.xml behind.
        QVERIFY(!QFile::exists("tmp/menuTemp.xml"));
    }

    void undoFindsThePageByItsTab()
    {
        TabTitles titles;
        QCoreApplication::installTranslator(&titles);
        Page p;
        // The translated title shows the translator took effect before Undo is tried.
        QCOMPARE(p.page.tabWidget->tabText(0), QStringLiteral("Konfiguration"));
        QVERIFY(p.page.saveAll());
        // Unticking row 4 makes the menu page unsaved; Undo on tab 1 ticks it again and every page
        // counts as saved.
        p.menu()->treeWidget->topLevelItem(4)->setCheckState(0, Qt::Unchecked);
        QVERIFY(!p.page.allSaved());
        p.page.tabWidget->setCurrentIndex(1);
        p.page.restoreCurrent();
        QCOMPARE(p.menu()->treeWidget->topLevelItem(4)->checkState(0), Qt::Checked);
        QVERIFY(p.page.allSaved());
        // The Config Setting tab holds no page: its Undo takes back nothing,
        // least of all the menu's edit.
        p.menu()->treeWidget->topLevelItem(4)->setCheckState(0, Qt::Unchecked);
        p.page.tabWidget->setCurrentIndex(0);
        p.page.restoreCurrent();
        QCOMPARE(p.menu()->treeWidget->topLevelItem(4)->checkState(0), Qt::Unchecked);
        QVERIFY(!p.page.allSaved());
        QCoreApplication::removeTranslator(&titles);
    }

    // A new page's menu carries every picture service's application, so no
    // question comes up; unticked in the menu, the screensaver page asks, and
    // Ok ticks it again.
    void screensaverAsksForTheMenusApplication()
    {
        ScriptedPrompt prompt;
        Page p;
        // A new page starts with flagScreensaver 0x0F, and choosing type 7 asks nothing.
        QCOMPARE(int(Corvad::flagScreensaver), 0x0F);
        auto* saver = qobject_cast<Corvad::ScreensaverSetting*>(p.page.settings.at(6));
        QVERIFY(saver);
        QComboBox* type = saver->screensaverWidget()->screenSaverComboBox;
        type->setCurrentIndex(7);
        QVERIFY(prompt.texts("question").isEmpty());
        QTreeWidgetItem* flickr = nullptr;
        // Walks the whole tree in preorder, so flickr is found wherever it sits.
        for (QTreeWidgetItem* item : MenuRow::preorder(p.menu()->treeWidget->invisibleRootItem())) {
            if (MenuRow::funcName(item) == QLatin1String("flickr"))
                flickr = item;
        }
        QVERIFY(flickr);
        // Unticking flickr clears bit 0 of flagScreensaver (0x0F to 0x0E).
        flickr->setCheckState(0, Qt::Unchecked);
        QCOMPARE(int(Corvad::flagScreensaver), 0x0E);
        // Leaving type 7 and choosing it again with Ok queued brings one question, ticks flickr
        // again, sets the byte back to 0x0F and keeps type 7.
        type->setCurrentIndex(0);
        prompt.answers.enqueue(QMessageBox::Ok);
        type->setCurrentIndex(7);
        QCOMPARE(prompt.texts("question").size(), 1);
        QCOMPARE(flickr->checkState(0), Qt::Checked);
        QCOMPARE(int(Corvad::flagScreensaver), 0x0F);
        QCOMPARE(type->currentIndex(), 7);
    }

    void failedSaveIsReported()
    {
        Page p;
        // A folder named tmp/menu.xml makes the write fail; the unticked row gives the page
        // something to save.
        QVERIFY(QDir().mkpath("tmp/menu.xml"));
        p.menu()->treeWidget->topLevelItem(3)->setCheckState(0, Qt::Unchecked);
        StderrCapture err;
        // The failed save returns false and leaves the page unsaved.
        QVERIFY(!p.menuPage()->saveResult());
        QVERIFY(!p.menuPage()->isSaved());
    }

    // settings_config.xml names the files the pages really write, and only
    // bare names from a package reach a page.
    void packageRenamesPageFiles()
    {
        Page p;
        // The package names four files, one of them leading out of tmp with "../".
        writeFile("tmp/settings_config.xml",
                  "<settings><layout-settings hide=\"0\" lock=\"0\"><config-file>mylayout.xml</config-file>"
                  "</layout-settings><background-settings hide=\"0\" lock=\"0\"><config-file>../bg.xml"
                  "</config-file></background-settings><call-settings hide=\"1\" lock=\"1\"><config-file>"
                  "mycall.xml</config-file></call-settings><screen-saver-settings hide=\"0\" lock=\"0\">"
                  "<config-file>myss.xml</config-file></screen-saver-settings></settings>");
        // mylayout.xml gets a Stock entry so the saved copy can be checked for it.
        writeFile("tmp/mylayout.xml", "<screen-layout><Stock enable=\"1\"><instance><desktop-id>1</desktop-id>"
                                      "</instance></Stock></screen-layout>");
        StderrCapture err;
        p.page.openAll();
        QVERIFY(p.page.saveAll());
        // The index names what each page wrote: the three bare names as given and
        // background_config.xml in place of "../bg.xml", which is never created.
        const QByteArray index = readFile("tmp/settings_config.xml");
        QVERIFY(index.contains("<config-file>mylayout.xml</config-file>"));
        QVERIFY(index.contains("<config-file>background_config.xml</config-file>"));
        QVERIFY(index.contains("<config-file>mycall.xml</config-file>"));
        QVERIFY(index.contains("<config-file>myss.xml</config-file>"));
        QVERIFY(readFile("tmp/mylayout.xml").contains("<Stock"));
        QVERIFY(readFile("tmp/mycall.xml").contains("<funcload"));
        QVERIFY(readFile("tmp/myss.xml").contains("<screensaver>"));
        QVERIFY(!QFile::exists("bg.xml"));
        // A later package that names nothing: every page is back on its own file.
        writeFile("tmp/settings_config.xml", "<settings/>");
        // layout_config.xml is removed first, so its presence after saving shows the layout page
        // wrote its own file again.
        QFile::remove("tmp/layout_config.xml");
        p.page.openAll();
        QVERIFY(p.page.saveAll());
        QVERIFY(QFile::exists("tmp/layout_config.xml"));
        QVERIFY(readFile("tmp/settings_config.xml").contains("<config-file>layout_config.xml</config-file>"));
    }
};

VC_TEST_MAIN(TestWidgetCorvad)
#include "tst_WidgetCorvad.moc"
