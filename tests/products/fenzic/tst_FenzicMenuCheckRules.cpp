// The linked-entry rules of the Fenzic launcher menu, driven as the user
// drives them: the check box changes, then the tree reports the click.
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_ConfigFlags.h"
#include "Fenzic_Menu.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QSignalSpy>

namespace {

// Refuses every new-folder request, so no dialog opens during a test.
class TestMenu : public Fenzic_Menu
{
protected:
    bool askNewFolder(QString*, QString*) override { return false; }
};

// Walks the tree in preorder and returns the first row with that func-name, or nullptr when none
// matches.
QTreeWidgetItem* byFunc(MenuEditor& menu, const QString& func)
{
    for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem())) {
        if (MenuRow::funcName(row) == func)
            return row;
    }
    return nullptr;
}

// Changes only the check state and sends no click, so no linked-entry rule runs; tests use it to
// set up hidden rows quietly.
void setState(QTreeWidgetItem* row, bool checked)
{
    row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// The user ticks or clears the box of the row with that func-name.
void toggle(MenuEditor& menu, const QString& func, bool checked)
{
    QTreeWidgetItem* row = byFunc(menu, func);
    QVERIFY2(row, qPrintable(func));
    setState(row, checked);
    // As in a real click, the state has already changed when the tree reports the click, and the
    // menu's rules react to that signal.
    emit menu.treeWidget()->itemClicked(row, 0);
}

// Formats each menuCheckStateChanged emission from its first two arguments, e.g. Phone hidden
// becomes "Phone:0".
QStringList signalsOf(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString() + (args.at(1).toBool() ? QStringLiteral(":1") : QStringLiteral(":0"));
    return out;
}

} // namespace

class TestFenzicMenuCheckRules : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        // Each test gets an empty tmp folder with an icon subfolder.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/icon")));
        // A settings file name left by another test would change what the menu reads.
        Fenzic_settingsConfigFile.clear();
        // Every test starts with the same flag value, whatever an earlier test set.
        Fenzic::flagConfig = 0xFF;
        // Warning counts are compared per test, so earlier prompts are dropped.
        m_prompt.clear();
    }

    // Hiding a main entry hides its applets; showing an applet shows its main entry after
    // reporting the applet. Showing MPK alone does not show its hidden applet again. Phone, Conf
    // and Voice Mail go together in both directions, and hiding them warns once. Gallery and
    // Camera go together, and Email has no rule.
    void linkedEntries_data()
    {
        QTest::addColumn<QStringList>("hiddenBefore"); // func-names hidden before the click
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("reported"); // menuCheckStateChanged, in order
        QTest::addColumn<QStringList>("hiddenAfter"); // among the watched entries
        QTest::addColumn<int>("warnings");

        QTest::newRow("hide MPK") << QStringList() << "MPK" << false
                                  << QStringList({"MPK:0", "MPK(6X1) applet:0", "MPK(4X1) applet:0", "MPK(2X1) applet:0"})
                                  << QStringList({"MPK", "MPK(6X1) applet", "MPK(4X1) applet", "MPK(2X1) applet"}) << 0;
        QTest::newRow("hide an MPK applet") << QStringList() << "MPK(4X1) applet" << false
                                            << QStringList({"MPK(4X1) applet:0"})
                                            << QStringList({"MPK(4X1) applet"}) << 0;
        QTest::newRow("show an MPK applet") << QStringList({"MPK", "MPK(2X1) applet"}) << "MPK(2X1) applet" << true
                                            << QStringList({"MPK(2X1) applet:1", "MPK:1"}) << QStringList() << 0;
        QTest::newRow("show MPK") << QStringList({"MPK", "MPK(6X1) applet"}) << "MPK" << true
                                  << QStringList({"MPK:1"}) << QStringList({"MPK(6X1) applet"}) << 0;
        QTest::newRow("hide Settings")
            << QStringList() << "Settings" << false
            << QStringList({"Settings:0", "SystemSettings(5X1) applet:0", "SystemSettings(3X1) applet:0"})
            << QStringList({"Settings", "SystemSettings(5X1) applet", "SystemSettings(3X1) applet"}) << 0;
        QTest::newRow("show a settings applet")
            << QStringList({"Settings", "SystemSettings(3X1) applet"}) << "SystemSettings(3X1) applet" << true
            << QStringList({"SystemSettings(3X1) applet:1", "Settings:1"}) << QStringList() << 0;
        QTest::newRow("hide Clock") << QStringList() << "Clock" << false
                                    << QStringList({"Clock:0", "DigitalClock applet:0", "AnalogClock applet:0"})
                                    << QStringList({"Clock", "DigitalClock applet", "AnalogClock applet"}) << 0;
        QTest::newRow("show Music applet") << QStringList({"Music", "Music applet"}) << "Music applet" << true
                                           << QStringList({"Music applet:1", "Music:1"}) << QStringList() << 0;
        QTest::newRow("hide Music applet") << QStringList() << "Music applet" << false
                                           << QStringList({"Music applet:0"}) << QStringList({"Music applet"}) << 0;
        QTest::newRow("hide Music") << QStringList() << "Music" << false
                                    << QStringList({"Music:0", "Music applet:0"})
                                    << QStringList({"Music", "Music applet"}) << 0;
        QTest::newRow("hide Browser") << QStringList() << "Browser" << false
                                      << QStringList({"Browser:0", "Bookmarks(2X2) applet:0"})
                                      << QStringList({"Browser", "Bookmarks(2X2) applet"}) << 0;
        QTest::newRow("show Bookmarks") << QStringList({"Browser", "Bookmarks(2X2) applet"}) << "Bookmarks(2X2) applet"
                                        << true << QStringList({"Bookmarks(2X2) applet:1", "Browser:1"})
                                        << QStringList() << 0;
        QTest::newRow("hide Calendar") << QStringList() << "Calendar" << false
                                       << QStringList({"Calendar:0", "Calendar applet:0"})
                                       << QStringList({"Calendar", "Calendar applet"}) << 0;
        QTest::newRow("hide Phone") << QStringList() << "Phone" << false
                                    << QStringList({"Phone:0", "Conf:0", "Voice Mail:0"})
                                    << QStringList({"Phone", "Conf", "Voice Mail"}) << 1;
        QTest::newRow("hide Voice Mail") << QStringList() << "Voice Mail" << false
                                         << QStringList({"Voice Mail:0", "Phone:0", "Conf:0"})
                                         << QStringList({"Phone", "Conf", "Voice Mail"}) << 1;
        QTest::newRow("show Conf") << QStringList({"Phone", "Conf", "Voice Mail"}) << "Conf" << true
                                   << QStringList({"Conf:1", "Phone:1", "Voice Mail:1"}) << QStringList() << 0;
        QTest::newRow("hide Gallery") << QStringList() << "Gallery" << false
                                      << QStringList({"Gallery:0", "Camera:0"})
                                      << QStringList({"Gallery", "Camera"}) << 0;
        QTest::newRow("show Camera") << QStringList({"Gallery", "Camera"}) << "Camera" << true
                                     << QStringList({"Camera:1", "Gallery:1"}) << QStringList() << 0;
        QTest::newRow("no rule") << QStringList() << "Email" << false << QStringList({"Email:0"})
                                 << QStringList({"Email"}) << 0;
    }
    void linkedEntries()
    {
        QFETCH(QStringList, hiddenBefore);
        QFETCH(QString, clicked);
        QFETCH(bool, checked);
        QFETCH(QStringList, reported);
        QFETCH(QStringList, hiddenAfter);
        QFETCH(int, warnings);

        TestMenu menu;
        for (const QString& func : hiddenBefore)
            setState(byFunc(menu, func), false);
        // Made after the setup, so every recorded emission comes from the toggle.
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        toggle(menu, clicked, checked);
        QCOMPARE(signalsOf(spy), reported);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), warnings);
        const QStringList watched = {"MPK", "MPK(6X1) applet", "MPK(4X1) applet", "MPK(2X1) applet", "Settings",
                                     "SystemSettings(5X1) applet", "SystemSettings(3X1) applet", "Clock",
                                     "DigitalClock applet", "AnalogClock applet", "Music", "Music applet", "Browser",
                                     "Bookmarks(2X2) applet", "Calendar", "Calendar applet", "Phone", "Conf",
                                     "Voice Mail", "Gallery", "Camera", "Email"};
        QStringList hidden;
        for (const QString& func : watched) {
            if (!MenuRow::isChecked(byFunc(menu, func)))
                hidden << func;
        }
        // Both lists are sorted because only which entries are hidden is compared, not their
        // order.
        hiddenAfter.sort();
        hidden.sort();
        QCOMPARE(hidden, hiddenAfter);
        // Every click here changes a state, so the menu is always left unsaved.
        QVERIFY(!menu.isSaved());
    }

    // A click that leaves the box as it was only shows the entry: its rules
    // do not run again, so nothing warns again and nothing is reported.
    void clickingAHiddenMainApplicationOnlyShowsIt()
    {
        TestMenu menu;
        // Hiding Phone warns once, and that is the one warning expected below.
        toggle(menu, QStringLiteral("Phone"), false);
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        // A click sent while the box is still unchecked: no signal follows, no further warning is
        // shown and Phone stays hidden.
        emit menu.treeWidget()->itemClicked(byFunc(menu, QStringLiteral("Phone")), 0);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList({"Hide main app may cause system instability"}));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!MenuRow::isChecked(byFunc(menu, QStringLiteral("Phone"))));
    }

    void selectAllSetsEveryEntry()
    {
        TestMenu menu;
        // The box starts checked, so the first click clears every row in the tree.
        menu.selectAllCheckBox()->click();
        QVERIFY(!menu.selectAllCheckBox()->isChecked());
        // Three warnings come from this one click that clears everything.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), 3);
        for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem()))
            QVERIFY(!MenuRow::isChecked(row));
        QVERIFY(!menu.isSaved());
        // The second click checks every row again.
        menu.selectAllCheckBox()->click();
        for (QTreeWidgetItem* row : MenuRow::preorder(menu.treeWidget()->invisibleRootItem()))
            QVERIFY(MenuRow::isChecked(row));
    }

    void foldersAndTheirEntries()
    {
        QFile file(QStringLiteral("tmp/menu.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A version-4 menu: folder F holds two items, a link and folder G. G holds a further
        // application and a link that is already hidden.
        file.write("<menu version=\"4\"><submenu func-name=\"F\" display-name=\"F\" hide=\"0\">"
                   "<item func-name=\"Email\" hide=\"0\"/><item func-name=\"Music\" hide=\"0\"/>"
                   "<link display-name=\"L\" hide=\"0\"/>"
                   "<submenu func-name=\"G\" display-name=\"G\" hide=\"0\">"
                   "<thirdApp func-name=\"t\" display-name=\"T\" hide=\"0\"/>"
                   "<link display-name=\"Gone\" hide=\"1\"/></submenu></submenu></menu>");
        file.close();
        TestMenu menu;
        // readFile replaces the default tree with the file's rows, so byFunc finds F.
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QTreeWidgetItem* folder = byFunc(menu, QStringLiteral("F"));

        // Hiding a folder hides its entries at any depth and tells the layout
        // of each one that was shown, with what the entries' own rules change;
        // a further application goes by its display name.
        QSignalSpy spy(&menu, &MenuEditor::menuCheckStateChanged);
        toggle(menu, QStringLiteral("F"), false);
        QCOMPARE(signalsOf(spy),
                 QStringList({"F:0", "Email:0", "Music:0", "Music applet:0", "L:0", "G:0", "T:0"}));
        for (QTreeWidgetItem* row : MenuRow::preorder(folder))
            QVERIFY(!MenuRow::isChecked(row));

        // Showing an entry of a hidden folder shows the folder.
        toggle(menu, QStringLiteral("Email"), true);
        // Showing one entry inside the hidden folder checks the folder again.
        QVERIFY(MenuRow::isChecked(folder));

        // A hidden folder without a boot value gets "0".
        QCOMPARE(MenuRow::text(folder, BootColumn), QStringLiteral("0"));
    }
};

// The test class lives in this .cpp, so its moc output is included after the entry-point macro.
VC_TEST_MAIN(TestFenzicMenuCheckRules)
#include "tst_FenzicMenuCheckRules.moc"
