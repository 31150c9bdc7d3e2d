// The Askel product page: five tabs over six pages, tabs 1 to 4 following the
// page functions checked in the menu, the menu page's reread through its own
// copy (no file written), undo, a package whose menu cannot be read, a package saved
// and opened again with the user's edits, and the order of the page's
// teardown.
#include "AppGlobals.h"
#include "AskelMenuColumn.h"
#include "AskelTree.h"
#include "Askel_AccountSetting.h"
#include "Askel_LayoutSetting.h"
#include "Askel_LayoutWidget.h"
#include "Askel_MenuSetting.h"
#include "Askel_MenuWidget.h"
#include "Askel_ScreenDisplaySetting.h"
#include "Askel_ScreenDisplayWidget.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "StubTranslator.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetAskel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <memory>

using namespace Askel;
using namespace AskelColumn;

namespace {

const QString kMenu = QStringLiteral("tmp/menu.xml");

// Every test builds its page through here, because tabWidget and settings are read right after
// opening. The unique_ptr ties the page's destruction to the end of the test scope, and
// teardownOrder ends it early with reset.
std::unique_ptr<WidgetAskel> openPage()
{
    auto page = std::make_unique<WidgetAskel>();
    page->init();
    return page;
}

Askel_MenuSetting* menuPage(WidgetAskel& page)
{
    // The menu page is listed first, as tab 0 in tabsAndPages and the "menu" row of the undo trace
    // show. If the index is out of range or the page has another type, value() and qobject_cast
    // give null instead of throwing.
    return qobject_cast<Askel_MenuSetting*>(page.settings.value(0));
}

QTreeWidget* treeOf(WidgetAskel& page)
{
    // Goes from the menu page through its widget to the tree that the tests check and uncheck.
    return menuPage(page)->menuWidget()->treeWidget();
}

template <class T> T* pageAt(WidgetAskel& page, int tab)
{
    // Tab indexes and settings indexes match one to one: five tabs over the five listed pages.
    return qobject_cast<T*>(page.settings.value(tab));
}

// Points at a test's local list only while collect is installed. Tests set it before installing
// the handler and clear it after restoring the previous handler, so the handler never writes into
// a list that has gone out of scope.
QStringList* g_lines = nullptr;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Only the message text is kept, whatever its type; the context is ignored.
    if (g_lines)
        *g_lines << message;
}

QString enabledTabs(WidgetAskel& page)
{
    // One character per tab in tab order, '1' when enabled. With tabs 1 and 3 disabled the result
    // is "10101", as in undoBringsBackTheFile.
    QString out;
    for (int i = 0; i < page.tabWidget->count(); ++i)
        out += page.tabWidget->isTabEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

} // namespace

class TestWidgetAskel : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        // QtTest runs this before every test slot, so each test starts on a fresh working tree.
        // The prompt is cleared so that its shown list reflects only the current test.
        QVERIFY(freshWorkingTree());
        m_prompt.clear();
    }

    void tabsAndPages()
    {
        auto page = openPage();
        QStringList titles;
        for (int i = 0; i < page->tabWidget->count(); ++i)
            titles << page->tabWidget->tabText(i);
        QCOMPARE(titles, QStringList({"App Setting", "Layout Setting", "Phonebook Setting",
                                      "Screen Display Setting", "Maintenance Setting"}));
        // Five listed pages, one per tab; the account page is not among them.
        QCOMPARE(page->settings.size(), 5);
        // Right after init every tab is enabled.
        QCOMPARE(enabledTabs(*page), QString("11111"));
        // The account page is the page's own, without a tab and never built.
        auto* account = page->findChild<Askel_AccountSetting*>();
        QVERIFY(account);
        QCOMPARE(account->filePath, tmpDir + "/acct.xml");
        QVERIFY(!account->settingWidget);
        // The screen display page is unsaved until the shell's first save.
        QVERIFY(!page->allSaved());
        QVERIFY(page->saveAll());
        QVERIFY(page->allSaved());

        // The translation applies to the tab texts at once, looked up by the "WidgetAskel" context
        // and the source text. Tab 2 has no entry, so it keeps its source text.
        StubTranslator translator({{"WidgetAskel|Layout Setting", "Layout"}});
        QCOMPARE(page->tabWidget->tabText(1), QString("Layout"));
        QCOMPARE(page->tabWidget->tabText(2), QString("Phonebook Setting"));
    }

    void pageFlagsSetTabs_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("tabs");
        // Tab 0 is enabled in every row. Bits above 0x1F and the account bit 0x04 enable no tab.
        // In the "layout and screen display" row, 0x09 is 0x01 | 0x08 and enables tabs 1 and 3,
        // giving "11010".
        QTest::newRow("none") << 0x00 << "10000";
        QTest::newRow("all") << 0x1F << "11111";
        QTest::newRow("high bits only") << 0xE0 << "10000";
        QTest::newRow("account only") << 0x04 << "10000";
        QTest::newRow("layout and screen display") << 0x09 << "11010";
    }
    void pageFlagsSetTabs()
    {
        QFETCH(int, flags);
        QFETCH(QString, tabs);
        auto page = openPage();
        // The operator ^ binds tighter than ?:, so this sends 0 when flags is 0x1F and 0x1F
        // otherwise. The second call therefore always arrives from a mask other than its own: for
        // 0x1F the tabs go from "10000" to "11111"; for 0x09 they go from "11111" to "11010".
        page->on_configFlagChanged(0x1F ^ flags ? 0x1F : 0);
        // Every row value fits in one byte, so the cast leaves it unchanged.
        page->on_configFlagChanged((unsigned char)flags);
        QCOMPARE(enabledTabs(*page), tabs);
    }

    void menuSwitchesTabs()
    {
        auto page = openPage();
        QTreeWidgetItem* layout = entryNamed(treeOf(*page), "screen_layout");
        layout->setCheckState(Label, Qt::Unchecked);
        // Unchecking the screen_layout entry disables tab 1 only.
        QCOMPARE(enabledTabs(*page), QString("10111"));
        layout->setCheckState(Label, Qt::Checked);
        QCOMPARE(enabledTabs(*page), QString("11111"));
        entryNamed(treeOf(*page), "account")->setCheckState(Label, Qt::Unchecked);
        // The account entry changes the flags but switches no tab.
        QCOMPARE(enabledTabs(*page), QString("11111"));
        // Any change of a check state leaves the page unsaved.
        QVERIFY(!page->allSaved());
    }

    // Every listed page writes its file; the account page, never listed, none.
    void saveWritesTheListedPages()
    {
        auto page = openPage();
        QVERIFY(page->saveAll());
        // The written menu starts with the XML declaration followed by the menu root on its own
        // line.
        QVERIFY(readFile(kMenu).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu>\n"));
        for (const char* file : {"screen_layout.xml", "phonebook_config.xml", "screen_display.xml",
                                 "maintenance.xml", "language_config.xml"})
            QVERIFY2(QFileInfo::exists(QString("tmp/") + file), file);
        // The account page is not listed, so saveAll never reaches it.
        QVERIFY(!QFileInfo::exists("tmp/acct.xml"));
        // The menuTemp.xml file must not be left behind by a save.
        QVERIFY(!QFileInfo::exists("tmp/menuTemp.xml"));
    }

    // An open reads menu.xml, then the tree's own copy in memory: the file's
    // entries come first in its order, the rest unchecked behind; nothing is
    // written.
    void openRereadsInFileOrder()
    {
        auto page = openPage();
        // The save gives the package its other files; menu.xml is then replaced with a file that
        // checks only messages, status, settings and account.
        QVERIFY(page->saveAll());
        writeFile(kMenu, "<menu><item func-name=\"messages\"/><item func-name=\"status\"/>"
                         "<submenu func-name=\"settings\"><item func-name=\"account\"/></submenu></menu>");
        // The spy is connected before openAll so that the signals from both reads are caught.
        QSignalSpy spy(menuPage(*page), &Askel_MenuSetting::configFlagChanged);
        page->openAll();
        // One 0-then-0x04 pair per read. Of the checked entries only account sets a flag, and 0x04
        // enables no tab, so the tabs below read "10000".
        QCOMPARE(caughtBytes(spy), QList<int>({0, 0x04, 0, 0x04}));
        // In this listing "+" marks a checked entry and "-" an unchecked one, with children in
        // parentheses. The file's four entries lead in file order, and every default entry missing
        // from the file follows unchecked.
        QCOMPARE(
            describeTree(treeOf(*page)),
            QString(
                "+messages +status +settings(-connection -time -display -maintenance -camera -callfeature "
                "-video +account) -phonebook -callhistory -socialnetwork(-skype -IM -twitter -facebook "
                "-googlevoice) -webbrowser -multimedia(-internetradio -player -gphoto -webalbum -vttris "
                "-onlinemusic -onlinevideo -panoramio -slide_show -mulnews) -application(-calendar "
                "-alarmclock -calculator -ipcall -filemanager -stock -currencies -ip2location -today "
                "-zylapp) "
                "-personalize(-screen_layout -softkey_def -screen_display -language -myprofile -tones "
                "-rssnews -weather -horoscope)"));
        QCOMPARE(enabledTabs(*page), QString("10000"));
        // Reading the package counts as its saved state.
        QVERIFY(page->allSaved());
        QVERIFY(!QFileInfo::exists("tmp/menuTemp.xml"));
    }

    void menuFileThatCannotBeWritten()
    {
        auto page = openPage();
        // A directory made at menu.xml's own path means the file cannot be opened for writing.
        QVERIFY(QDir().mkpath(kMenu));
        StderrCapture err;
        QVERIFY(!page->saveAll());
        // The message carries the absolute path, built from tmpDir.
        QVERIFY(err.take().contains("Error: Cannot write file" + tmpDir.toUtf8() + "/menu.xml: "));
    }

    void undoBringsBackTheFile()
    {
        auto page = openPage();
        QVERIFY(page->saveAll());
        // The snapshot is the tree as the save just wrote it.
        const QString saved = describeTree(treeOf(*page));
        entryNamed(treeOf(*page), "personalize")->setCheckState(Label, Qt::Unchecked);
        // The personalize entry holds screen_layout and screen_display, so unchecking it disables
        // tabs 1 and 3.
        QCOMPARE(enabledTabs(*page), QString("10101"));
        page->tabWidget->setCurrentIndex(0);
        // The undo acts on the current tab, here the menu page. It rereads the saved menu, and the
        // tabs follow the restored check states.
        page->restoreCurrent();
        QCOMPARE(describeTree(treeOf(*page)), saved);
        QCOMPARE(enabledTabs(*page), QString("11111"));
        QVERIFY(page->allSaved());
    }

    // Undo names the page's class without its namespace, on every tab.
    void undoTraceNamesThePage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("trace");
        QTest::newRow("menu") << 0 << "Askel_MenuSetting: setFormerValues";
        QTest::newRow("layout") << 1 << "Askel_LayoutSetting: setFormerValues";
        QTest::newRow("phonebook") << 2 << "Askel_PhonebookSetting: setFormerValues";
        QTest::newRow("screen display") << 3 << "Askel_ScreenDisplaySetting: setFormerValues";
        QTest::newRow("maintenance") << 4 << "Askel_MaintenanceSetting: setFormerValues";
    }
    void undoTraceNamesThePage()
    {
        QFETCH(int, tab);
        auto page = openPage();
        QVERIFY(page->saveAll());
        page->tabWidget->setCurrentIndex(tab);
        QStringList lines;
        g_lines = &lines;
        // The handler is swapped only around the undo, so only messages from restoreCurrent are
        // collected.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        page->restoreCurrent();
        qInstallMessageHandler(previous);
        g_lines = nullptr;
        QVERIFY2(!lines.isEmpty(), "no trace");
        // Only the first message is compared, against this row's "trace" column.
        QTEST(lines.first(), "trace");
    }

    // A package whose menu.xml cannot be read: an open leaves the default
    // menu to be saved; an undo leaves the tree and its edits alone.
    void unreadableMenu()
    {
        auto page = openPage();
        QVERIFY(page->saveAll());
        writeFile(kMenu, "<menu><item func-name=\"status\"/></menu>");
        page->openAll();
        // The second argument limits the listing to that many top-level entries: here the single
        // entry of the file.
        QCOMPARE(describeTree(treeOf(*page), 1), QString("+status"));

        // A renamed entry leaves the page unsaved, and the undo below must keep that state.
        entryNamed(treeOf(*page), "status")->setText(DisplayName, "S");
        // The unclosed item tag makes the file unparsable.
        writeFile(kMenu, "<menu><item></menu>");
        StderrCapture err;
        page->restoreCurrent();
        // When the saved menu cannot be parsed, the undo leaves the tree, and so the edit, as it
        // was.
        QCOMPARE(entryNamed(treeOf(*page), "status")->text(DisplayName), QString("S"));
        QVERIFY(!page->allSaved());

        page->openAll();
        QVERIFY(err.take().contains("Error: Parse error at line 1"));
        // An open of the unparsable file falls back to the default menu with every entry checked,
        // phonebook first.
        QVERIFY(!describeTree(treeOf(*page)).contains('-'));
        QCOMPARE(describeTree(treeOf(*page), 1), QString("+phonebook"));
        QCOMPARE(enabledTabs(*page), QString("11111"));
        // The default menu is not in the package yet, so the page stays unsaved until it is saved.
        QVERIFY(!page->allSaved());
    }

    // What the user does on the page travels through the package and back.
    void editsTravelThroughThePackage()
    {
        // A 90 by 90 source picture; the save stores it in tmp/icon scaled to 50 by 50.
        writePicture("home/book.png", {90, 90}, Qt::darkGreen);
        {
            auto page = openPage();
            QTreeWidget* tree = treeOf(*page);
            QTreeWidgetItem* phonebook = entryNamed(tree, "phonebook");
            phonebook->setText(DisplayName, "Book");
            phonebook->setText(Icon, "home/book.png");
            QTreeWidgetItem* calendar = entryNamed(tree, "calendar");
            calendar->parent()->removeChild(calendar);
            // Index 1 puts calendar right after phonebook, which leads the default top level.
            tree->insertTopLevelItem(1, calendar);
            entryNamed(tree, "weather")->setCheckState(Label, Qt::Unchecked);
            auto* link = new QTreeWidgetItem;
            entryNamed(tree, "socialnetwork")->addChild(link);
            // Drops are disabled so that nothing can be dropped under the link entry.
            link->setFlags(link->flags() & ~Qt::ItemIsDropEnabled);
            link->setCheckState(Label, Qt::Checked);
            link->setText(Kind, "link");
            link->setText(Label, "Web");
            link->setText(DisplayName, "Web");
            link->setText(LinkUrl, "example.com");
            QVERIFY(page->saveAll());
        }
        QVERIFY(QImage("tmp/icon/book.png").size() == QSize(50, 50));
        auto page = openPage();
        page->openAll();
        QTreeWidget* tree = treeOf(*page);
        QCOMPARE(describeTree(tree, 3), QString("+phonebook +calendar +callhistory"));
        QTreeWidgetItem* phonebook = entryNamed(tree, "phonebook");
        QCOMPARE(phonebook->text(DisplayName), QString("Book"));
        // After the open, the icon points at the absolute path of the copy under tmpDir, not at
        // the source file.
        QCOMPARE(phonebook->text(Icon), tmpDir + "/icon/book.png");
        // The centre pixel shows that the icon was loaded from the copied picture.
        QCOMPARE(phonebook->icon(Label).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::darkGreen));
        QCOMPARE(entryNamed(tree, "weather")->checkState(Label), Qt::Unchecked);
        QTreeWidgetItem* social = entryNamed(tree, "socialnetwork");
        // The link was appended, so it is the last child; "@" in the description marks a link
        // entry.
        QCOMPARE(describeEntry(social->child(social->childCount() - 1)), QString("+Web@"));
        QCOMPARE(social->child(social->childCount() - 1)->text(LinkUrl), QString("http://example.com"));
        QVERIFY(page->allSaved());
    }

    // A custom layout file and a screen-saver folder go into the package and
    // come back with it, without their sources.
    void copiesTravelThroughThePackage()
    {
        writeFile("home/mine.xml", "<layout/>");
        // Both sources lie under home, which is removed before the reopen to prove that the
        // package holds its own copies.
        const QByteArray picture = writePicture("home/summer/a.png");
        {
            auto page = openPage();
            QVERIFY(page->saveAll());
            Askel_LayoutWidget* layout = pageAt<Askel_LayoutSetting>(*page, 1)->layoutWidget();
            // Choosing the custom layout comes before giving its file.
            layout->customLayoutRadioButton->click();
            layout->layoutFileLineEdit->setText("home/mine.xml");
            Askel_ScreenDisplayWidget* display =
                pageAt<Askel_ScreenDisplaySetting>(*page, 3)->screenDisplayWidget();
            display->screenSaverComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedFolder);
            display->pictureFolderLineEdit->setText("home/summer");
            // Either edit leaves the page unsaved.
            QVERIFY(!page->allSaved());
            QVERIFY(page->saveAll());
            page->packageWritten(); // as the shell does once the cust file is written
            QVERIFY(page->allSaved());
        }
        QVERIFY(QDir("home").removeRecursively());
        auto page = openPage();
        page->openAll();
        QVERIFY(page->allSaved());
        // After the open the fields show the names within the package, not the source paths.
        QCOMPARE(pageAt<Askel_LayoutSetting>(*page, 1)->layoutWidget()->layoutFileLineEdit->text(),
                 QString("mine.xml"));
        QCOMPARE(pageAt<Askel_ScreenDisplaySetting>(*page, 3)
                     ->screenDisplayWidget()
                     ->pictureFolderLineEdit->text(),
                 QString("summer"));
        QVERIFY(page->saveAll());
        // The second save finds the copies already in tmp, so no prompt is shown and the files
        // stay as they were.
        QVERIFY(m_prompt.shown.isEmpty());
        QCOMPARE(readFile("tmp/mine.xml"), QByteArray("<layout/>"));
        QCOMPARE(readFile("tmp/summer/a.png"), picture);
    }

    // The page goes first, then its pages in tab order, then their widgets;
    // the unlisted account page last, as the page's own child.
    void teardownOrder()
    {
        QStringList lines;
        auto page = openPage();
        QVERIFY(page->saveAll());
        g_lines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        page.reset();
        // Objects deleted through deleteLater go only when deferred deletes are processed, so this
        // must run before the handler is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previous);
        g_lines = nullptr;
        QStringList teardown;
        for (const QString& line : qAsConst(lines)) {
            // Lines announcing a deletion come in two forms, "delete X" and "X deleted"; both are
            // kept, trimmed.
            if (line.startsWith("delete ") || line.endsWith(" deleted"))
                teardown << line.trimmed();
        }
        QCOMPARE(teardown,
                 QStringList({"delete WidgetAskel", "delete Askel_MenuSetting", "delete Askel_LayoutWidget",
                              "delete Askel_PhonebookSetting", "delete Askel_ScreenDisplaySetting",
                              "delete Askel_MaintenanceSetting", "Askel_MaintenanceWidget deleted",
                              "delete Askel_AccountSetting"}));
    }
};

VC_TEST_MAIN(TestWidgetAskel)
#include "tst_WidgetAskel.moc"
