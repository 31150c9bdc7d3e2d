// What the Delmor menu editor has of its own: the default menu.xml with the
// calendar's widget element and the six-section settings_config.xml, files
// that come back unchanged from a read, the order in which the layout hears
// of each change, names from a package that stay inside the working tree,
// and applications imported from APK files with their widgets.
#include "AppGlobals.h"
#include "ApkFixture.h"
#include "BusyState.h"
#include "DelmorModuleReset.h"
#include "Delmor_Menu.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedImportMenu.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// The editor with scripted answers in place of its two import dialogs.
class TestMenu : public ScriptedImportMenu<Delmor_Menu>
{
public:
    QTreeWidgetItem* row(const QString& kind, const char* key) const
    {
        // Searches the whole tree from the root for a row of the given kind and key.
        return MenuRow::findByKey(treeWidget()->invisibleRootItem(), kind, QLatin1String(key));
    }
};

// Turns each menuCheckStateChanged emission into "name:1" or "name:0" from its first two
// arguments, in emission order.
QStringList reports(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& a : spy)
        out << a.at(0).toString() + QLatin1Char(':') + QLatin1Char(a.at(1).toBool() ? '1' : '0');
    return out;
}

} // namespace

class TestDelmorMenu : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        QVERIFY(resetDelmorModule());
        m_prompt.clear();
    }

    void defaultFilesAreGolden()
    {
        // A new TestMenu holds the default menu; by the compare, settings_config.xml exists in tmp
        // too and must match its stored copy.
        TestMenu menu;
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        // A completed write marks the menu saved.
        QVERIFY(menu.isSaved());
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), readFile(QStringLiteral(VC_TESTDATA_DIR "/delmor_menu_default.xml")));
        QCOMPARE(readFile(QStringLiteral("tmp/settings_config.xml")),
                 readFile(QStringLiteral(VC_TESTDATA_DIR "/delmor_settings_config.xml")));
    }

    void writtenReadAndWrittenAgainUnchanged_data()
    {
        QTest::addColumn<QByteArray>("entries");
        // Each kept piece carries the indentation of its depth in the written file: four spaces
        // per level.
        QTest::addColumn<QByteArray>("kept"); // as the first write gives it
        QTest::newRow("nested hidden folders")
            << QByteArray("<submenu func-name=\"F\" hide=\"1\" display-name=\"F\"><item func-name=\"Email\" hide=\"0\"/>"
                          "<submenu func-name=\"G\" hide=\"1\" display-name=\"G\"><item func-name=\"Market\" "
                          "hide=\"0\"/></submenu></submenu>")
            << QByteArray("<submenu func-name=\"G\" hide=\"1\" display-name=\"G\">\n"
                          "            <item func-name=\"Market\" hide=\"0\"/>\n        </submenu>");
        QTest::newRow("link without icon")
            << QByteArray("<link func-name=\"L\" hide=\"0\" display-name=\"L\"><link-url>http://l</link-url></link>")
            << QByteArray("<link func-name=\"L\" hide=\"0\" display-name=\"L\">\n        <link-url>http://l</link-url>");
        QTest::newRow("import with a widget")
            << QByteArray("<thirdApp func-name=\"t\" hide=\"0\" display-name=\"T\" arg=\"-a\" applet-width=\"2\" "
                          "applet-height=\"3\"/>")
            << QByteArray("<thirdApp func-name=\"t\" hide=\"0\" display-name=\"T\" arg=\"-a\" applet-width=\"2\" "
                          "applet-height=\"3\"/>");
        QTest::newRow("market link")
            << QByteArray("<marketApp func-name=\"M\" hide=\"0\" display-name=\"M\" type=\"zylapp\">"
                          "<link-url>market://m</link-url></marketApp>")
            << QByteArray("<marketApp func-name=\"M\" hide=\"0\" display-name=\"M\" type=\"zylapp\">");
        QTest::newRow("calendar in a folder")
            << QByteArray("<submenu func-name=\"F\" hide=\"0\" display-name=\"F\"><applet func-name=\"Calendar_applet\" "
                          "hide=\"0\" applet-width=\"3\" applet-height=\"3\"/><item func-name=\"calendar\" hide=\"0\" "
                          "applet-name=\"Calendar_applet\" applet-width=\"3\" applet-height=\"3\"/></submenu>")
            << QByteArray("    <submenu func-name=\"F\" hide=\"0\" display-name=\"F\">\n"
                          "        <applet func-name=\"Calendar_applet\" hide=\"0\" applet-width=\"3\" applet-height=\"3\"/>\n"
                          "        <item func-name=\"calendar\" hide=\"0\" applet-name=\"Calendar_applet\" "
                          "applet-width=\"3\" applet-height=\"3\"/>\n    </submenu>");
    }
    void writtenReadAndWrittenAgainUnchanged()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QByteArray, kept);
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"3\">" + entries + "</menu>");
        QByteArray first;
        // Round 0 reads the hand-written file; round 1 reads what round 0 wrote, so an equal
        // second write shows that reading the program's own output loses nothing.
        for (int round = 0; round < 2; ++round) {
            TestMenu menu;
            QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
            // A freshly read menu counts as saved.
            QVERIFY(menu.isSaved());
            QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
            const QByteArray written = readFile(QStringLiteral("tmp/menu.xml"));
            if (round == 0)
                first = written;
            else
                QCOMPARE(written, first);
        }
        // On failure QVERIFY2 prints the whole first write.
        QVERIFY2(first.contains(kept), first.constData());
    }

    void layoutHearsOfEveryChangeInOrder_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QString>("changed"); // func-name; ends with ":1" to show it, ":0" to hide it
        QTest::addColumn<QStringList>("reported");
        const QByteArray folder = "<submenu func-name=\"F\" hide=\"0\" display-name=\"F\"><item func-name=\"calendar\" "
                                  "hide=\"0\"/><item func-name=\"Email\" hide=\"0\"/></submenu>";
        // Hiding a folder reports the folder, then its rows in preorder; the calendar row's widget
        // Calendar_applet is reported just before calendar.
        QTest::newRow("hidden folder") << folder << "F:0"
                                       << QStringList({"F:0", "Calendar_applet:0", "calendar:0", "Email:0"});
        QTest::newRow("hidden widget carrier") << folder << "calendar:0"
                                               << QStringList({"Calendar_applet:0", "calendar:0"});
        // Showing Email inside two hidden folders reports Email first, then each folder from the
        // nearest outward.
        QTest::newRow("shown inside hidden folders")
            << QByteArray("<submenu func-name=\"F\" hide=\"1\" display-name=\"F\"><submenu func-name=\"G\" hide=\"1\" "
                          "display-name=\"G\"><item func-name=\"Email\" hide=\"1\"/></submenu></submenu>")
            << "Email:1" << QStringList({"Email:1", "G:1", "F:1"});
    }
    void layoutHearsOfEveryChangeInOrder()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QString, changed);
        QFETCH(QStringList, reported);
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"3\">" + entries + "</menu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        // The func-name is the part before the colon.
        const QString func = changed.section(QLatin1Char(':'), 0, 0);
        QTreeWidgetItem* row = nullptr;
        // The last row in preorder with that func-name is taken; in these rows each name occurs
        // once.
        for (QTreeWidgetItem* r : MenuRow::preorder(menu.treeWidget()->invisibleRootItem())) {
            if (MenuRow::funcName(r) == func)
                row = r;
        }
        QVERIFY(row);
        // ":1" checks the row; anything else unchecks it.
        MenuRow::setChecked(row, changed.endsWith(QLatin1String(":1")));
        QCOMPARE(reports(spy).join(QLatin1Char('|')), reported.join(QLatin1Char('|')));
        // A check change counts as an edit and marks the menu unsaved.
        QVERIFY(!menu.isSaved());
    }

    void placedWidgetShowsItsApplication()
    {
        TestMenu menu;
        QTreeWidgetItem* calendar = menu.row(MenuKind::Item, "calendar");
        // Calendar is hidden before the spy starts, so only the applet change's reports are
        // counted.
        MenuRow::setChecked(calendar, false);
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        // Checking the widget turns its calendar row back on, and the widget is reported before
        // the row.
        menu.setAppletCheckState(QStringLiteral("Calendar_applet"), true);
        QVERIFY(MenuRow::isChecked(calendar));
        QCOMPARE(reports(spy), QStringList({"Calendar_applet:1", "calendar:1"}));
    }

    // Each entry names a file outside tmp through "..". The saved menu must keep the import's
    // name, drop the icon attribute, and give the contacts and settings entries their default file
    // names.
    void namesFromThePackageStayInside_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("written"); // what the save writes of it
        QTest::newRow("import named outside")
            << QByteArray("<thirdApp func-name=\"../../victim.apk\" hide=\"0\" display-name=\"V\"/>")
            << QByteArray("<thirdApp func-name=\"../../victim.apk\" hide=\"0\" display-name=\"V\"/>");
        QTest::newRow("icon outside") << QByteArray("<item func-name=\"Email\" hide=\"0\" icon=\"../../victim.apk\"/>")
                                      << QByteArray("<item func-name=\"Email\" hide=\"0\"/>");
        QTest::newRow("contacts file outside")
            << QByteArray("<item func-name=\"phonebook\" hide=\"0\"><config-file>../../victim.apk</config-file></item>")
            << QByteArray("<config-file>phonebook_config.xml</config-file>");
        QTest::newRow("settings file outside")
            << QByteArray("<item func-name=\"settings\" hide=\"0\"><config-file>../../victim.apk</config-file></item>")
            << QByteArray("<config-file>settings_config.xml</config-file>");
    }
    void namesFromThePackageStayInside()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, written);
        // victim.apk lies one level above tmp, where "../../" from a folder inside tmp lands; its
        // contents must be unchanged afterwards.
        writeFile(QStringLiteral("victim.apk"), "not yours");
        // apkTmp exists so removeApkTmp has a folder to act on.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/apkTmp")));
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"3\">" + entry + "</menu>");
        {
            // The menu is destroyed at the end of this block, so the checks below also cover
            // anything its destructor does.
            TestMenu menu;
            QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
            QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
            menu.removeApkTmp();
        }
        QCOMPARE(readFile(QStringLiteral("victim.apk")), QByteArray("not yours"));
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml")).contains(written));
        // Nothing may be copied into the icon or apk folders.
        QCOMPARE(QDir(QStringLiteral("tmp/icon")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(QStringLiteral("tmp/apk")).entryList(QDir::Files), QStringList());
        // The settings name may stay empty or become the default, but never take the name from the
        // entry.
        QVERIFY(Delmor_settingsConfigFile == QLatin1String("settings_config.xml") || Delmor_settingsConfigFile.isEmpty());
    }

    void importedApplications_data()
    {
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QSize>("cells");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QString>("size"); // applet-width x applet-height on the entry; empty: none
        const QString volume = QStringLiteral("apk_launcher_widget a2dp.Vol a2dp.Vol.main ");
        // A widget sized 2 by 3 gives two announcements, the application at 1x1 and its applet at
        // 2x3, and the entry records 2x3.
        QTest::newRow("widget 2 by 3") << "apk_launcher_widget.apk" << QSize(2, 3)
                                       << QStringList({volume + "1x1", "apk_launcher_widget_applet a2dp.Vol "
                                                                       "a2dp.Vol.main 2x3"})
                                       << "2x3";
        // Without a size only the application is announced and the entry gets no applet size.
        QTest::newRow("size not given") << "apk_launcher_widget.apk" << QSize() << QStringList({volume + "1x1"}) << "";
        // A class starting with a dot is announced exactly as the APK writes it.
        QTest::newRow("class as written")
            << "apk_leading_dot.apk" << QSize(1, 1)
            << QStringList({"apk_leading_dot com.politedroid .Preferences 1x1"}) << "";
        QTest::newRow("alias ignored") << "apk_alias.apk" << QSize(1, 1)
                                       << QStringList({"apk_alias org.example.alias .Main 1x1"})
                                       << "";
    }
    void importedApplications()
    {
        QFETCH(QString, apk);
        QFETCH(QSize, cells);
        QFETCH(QStringList, announced);
        QFETCH(QString, size);
        // The import runs the 7z archiver, so the test is skipped where it cannot be found.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the archiver 7z is missing");
        TestMenu menu;
        menu.widgetCells = cells;
        QSignalSpy layout(&menu, &MenuEditor::addFinished);
        QVERIFY(menu.importApk(apkFixture(apk.toLatin1().constData())));
        QCOMPARE(announcements(layout), announced);
        // The busy state is cleared again once the import returns.
        QVERIFY(!BusyState::isBusy());
        // The imported application becomes the first top-level row.
        QTreeWidgetItem* row = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(MenuRow::kind(row), QStringLiteral("thirdApp"));
        // Width and height columns give "2x3"; an entry without a width gives an empty string.
        const QString given = MenuRow::isSet(row, AppletWidthColumn)
                                  ? MenuRow::text(row, AppletWidthColumn) + QLatin1Char('x') +
                                        MenuRow::text(row, AppletHeightColumn)
                                  : QString();
        QCOMPARE(given, size);
        QVERIFY(!menu.isSaved());
    }

    void encryptedApkFailsInTime()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the archiver 7z is missing");
        TestMenu menu;
        // The row count before the import, so a failed import is shown to add no row.
        const int rows = menu.treeWidget()->topLevelItemCount();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!menu.importApk(QStringLiteral(VC_TESTDATA_DIR "/delmor_encrypted.apk")));
        // The failing import must give up within 15 seconds and show exactly one warning.
        QVERIFY(clock.elapsed() < 15000);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), 1);
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows);
        // No extracted file may be left in tmp/apk, and the busy state must be cleared after the
        // failure.
        QCOMPARE(QDir(QStringLiteral("tmp/apk")).entryList(QDir::Files), QStringList());
        QVERIFY(!BusyState::isBusy());
    }
};

VC_TEST_MAIN(TestDelmorMenu)
#include "tst_DelmorMenu.moc"
