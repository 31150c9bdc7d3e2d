// Adding further applications to the Fenzic menu from APK files: the
// inspection's result reaching the editor, the new entry, the refusals with
// their message, and the APK files a failed or repeated import leaves.
#include "ApkImportOverlay.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "BusyState.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_AddThirdPartyDialog.h"
#include "Fenzic_DragWidget.h"
#include "Fenzic_LayoutSetting.h"
#include "Fenzic_Menu.h"
#include "Fenzic_MenuSetting.h"
#include "Fenzic_ScreenLayout.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "PaletteIcon.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetFenzic.h"

#include <QPushButton>
#include <QQueue>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The only warning text that badApkLeavesNoTrace expects, whatever the reason a file is refused.
const QString kParseError =
    QStringLiteral("apk not supported or parse error, please contact with us to help resolve this problem.");

// VC_SOURCE_DIR is joined to the literal at compile time, so fixtures are read from the source
// tree whatever the working directory is.
QString fixture(const char* name)
{
    return QStringLiteral(VC_SOURCE_DIR "/tests/products/common/apk/testdata/") + QLatin1String(name);
}

// Plain and hidden files only, sorted by name, so comparing with a fixed list does not depend on
// directory order; a folder that does not exist gives an empty list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}


// What the overlay was asked to do, and how many boxes had been shown then.
QStringList overlayCalls;
// Lets the free function fakeStop count shown boxes. It is set in initTestCase before the fakes
// are installed, because fakeStop dereferences it.
ScriptedPrompt* prompt = nullptr;

// Records the timeout argument instead of showing anything.
void fakeStart(QWidget*, int timeoutMs)
{
    overlayCalls << QStringLiteral("start %1").arg(timeoutMs);
}

// The box count at stop time shows whether a warning came before the overlay was removed: "stop
// after 1 boxes" means after it.
void fakeStop(QWidget*)
{
    overlayCalls << QStringLiteral("stop after %1 boxes").arg(prompt->shown.size());
}

// Replaces the menu's dialogs with scripted answers and exposes protected slots and members, so
// imports run without user input.
class TestMenu : public Fenzic_Menu
{
public:
    // Display name and APK path per accepted dialog; none left: cancelled.
    QQueue<QStringList> answers;
    // Counts every askThirdApp call; secondImportWaits uses it to show that a second request never
    // reached the dialog.
    int dialogRuns = 0;
    // The icon path the menu offered to the dialog on its last run.
    QString presetIcon;
    // What askAppletSize returns; false acts like a cancelled size dialog.
    bool acceptApplet = true;

    using Fenzic_Menu::addThirdParty_Slot;
    using MenuEditor::customContextMenuRequested_Slot;
    using MenuEditor::deleteItem_Slot;
    QStringList apkList() const
    {
        // The values are sorted so comparisons with fixed lists do not depend on the member's
        // internal order.
        QStringList names = m_apkList.values();
        names.sort();
        return names;
    }
    // Left unsorted; the tests only compare it with one-element lists.
    QStringList iconList() const { return m_iconList.values(); }
    bool appletImport() const { return m_appletImport; }
    QSize appletSize() const { return QSize(m_appletWidth, m_appletHeight); }

    // The context menu's delete on row.
    void deleteRow(QTreeWidgetItem* row)
    {
        // Scrolls first so visualItemRect gives a rectangle inside the viewport, where the context
        // menu request can reach the row.
        treeWidget()->scrollToItem(row);
        // Opening the context menu at the row's centre makes that row the one the menu acts on;
        // showContextMenu is empty here, so no popup blocks the test.
        customContextMenuRequested_Slot(treeWidget()->visualItemRect(row).center());
        // Deletes the row that the context menu request picked.
        deleteItem_Slot();
    }

protected:
    bool askThirdApp(QString* displayName, QString* apkPath, QString* iconPath) override
    {
        // Counted even when the queue is empty, so a cancel still counts as one run.
        ++dialogRuns;
        presetIcon = *iconPath;
        // An empty queue means the dialog was cancelled, and the menu gets false with no changes.
        if (answers.isEmpty())
            return false;
        // Only the name and the APK path are set; iconPath keeps the preset that the menu passed
        // in.
        const QStringList a = answers.dequeue();
        *displayName = a.at(0);
        *apkPath = a.at(1);
        return true;
    }
    // Always reports 2 by 3, the size that appletSizeRequest expects to be announced.
    bool askAppletSize(int* width, int* height) override
    {
        *width = 2;
        *height = 3;
        return acceptApplet;
    }
    // Empty, so context menu requests open no popup and do not block.
    void showContextMenu(QMenu*) override {}
};

// Runs one import to its end; the verdict.
bool import(TestMenu& menu, const QString& name, const QString& apk)
{
    // Created before the import starts, so a result emitted before the wait is still recorded.
    QSignalSpy result(&menu, &Fenzic_Menu::signal_parse_result);
    menu.answers.enqueue({name, apk});
    menu.addThirdParty_Slot();
    // wait also returns false when the signal came before it began, so a false return counts as a
    // failure only if nothing was recorded at all. The wait lasts up to 20000 ms.
    if (!result.wait(20000) && result.isEmpty())
        return false;
    // The first argument of signal_parse_result is the verdict.
    return result.first().at(0).toBool();
}

} // namespace

class TestFenzicApkImport : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void initTestCase()
    {
        // Imported applications and new folders take their pictures from config/.
        QVERIFY(installShippedConfig(QStringLiteral("*.png")));
        // The whole test case is skipped when no 7z executable can be found.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        // Must be set before the fakes are installed, because fakeStop reads it.
        prompt = &m_prompt;
        // From here on the menu's overlay start and stop calls reach fakeStart and fakeStop and
        // are recorded in overlayCalls.
        ApkImportOverlay::install(&fakeStart, &fakeStop);
    }
    // Removes the fakes once all tests have run.
    void cleanupTestCase() { ApkImportOverlay::install(nullptr, nullptr); }

    void init()
    {
        // Rebuilds tmp, its five subfolders and chosen for each test, so files from earlier
        // imports cannot satisfy later checks.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("chosen")).removeRecursively();
        for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir().mkpath(QStringLiteral("tmp/") + QLatin1String(sub)));
        QVERIFY(QDir().mkpath(QStringLiteral("chosen")));
        // Empties two shared globals so that no value set by an earlier test is still there.
        Fenzic_settingsConfigFile.clear();
        Fenzic_phonebookConfigFile.clear();
        m_prompt.clear();
        overlayCalls.clear();
    }

    // Three APKs with the package and class name that the import must report for each.
    void importAddsTheApplication_data()
    {
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("className");
        QTest::newRow("launcher and widget") << "apk_launcher_widget.apk"
                                             << "a2dp.Vol"
                                             << "a2dp.Vol.main";
        QTest::newRow("name without a dot") << "apk_bare_name.apk"
                                            << "org.t0t0.androguard.TC"
                                            << "org.t0t0.androguard.TC.TCActivity";
        QTest::newRow("launcher alias") << "apk_alias.apk"
                                        << "org.example.alias"
                                        << "org.example.alias.Shortcut";
    }
    void importAddsTheApplication()
    {
        QFETCH(QString, apk);
        QFETCH(QString, package);
        QFETCH(QString, className);
        TestMenu menu;
        const int rows = menu.treeWidget()->topLevelItemCount();
        QStringList order;
        // Both handlers append to one list, so the order in which the layout and menu signals fire
        // can be compared below.
        connect(&menu, &MenuEditor::addFinished, this, [&] { order << QStringLiteral("layout"); });
        connect(&menu, &Fenzic_Menu::signal_parse_result, this,
                [&](bool ok) { order << QStringLiteral("menu %1").arg(ok); });
        QSignalSpy announced(&menu, &MenuEditor::addFinished);
        QSignalSpy result(&menu, &Fenzic_Menu::signal_parse_result);

        // fixture takes a const char*, so the QString row value is converted back first.
        menu.answers.enqueue({QStringLiteral("My App"), fixture(apk.toLatin1().constData())});
        menu.addThirdParty_Slot();
        // The dialog was offered the preset picture from config/, and the new row keeps it.
        QCOMPARE(menu.presetIcon, QStringLiteral("./config/third_party.png"));
        // The pool thread's result arrives later, through the event loop.
        QVERIFY(BusyState::isBusy());
        QCOMPARE(result.count(), 0);
        // Waits up to 20000 ms for the single result.
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        QVERIFY(result.first().at(0).toBool());
        QVERIFY(!BusyState::isBusy());
        // addFinished fires before signal_parse_result, and the bool true is formatted as 1.
        QCOMPARE(order, QStringList({"layout", "menu 1"}));
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().at(0).toString(), QStringLiteral("My App"));
        QCOMPARE(announced.first().at(1).toString(), package);
        QCOMPARE(announced.first().at(2).toString(), className);
        // An application is announced with size 1 by 1; appletSizeRequest announces 2 by 3 for an
        // applet.
        QCOMPARE(announced.first().at(3).toSize(), QSize(1, 1));
        // The overlay was started with timeout 120000 and stopped with no box shown.
        QCOMPARE(overlayCalls, QStringList({"start 120000", "stop after 0 boxes"}));

        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows + 1);
        // The new row goes in at the top and becomes current.
        QTreeWidgetItem* row = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(menu.treeWidget()->currentItem(), row);
        QCOMPARE(row->checkState(LabelColumn), Qt::Checked);
        QCOMPARE(int(row->flags()), 0x35);
        QCOMPARE(row->text(LabelColumn), QStringLiteral("My App"));
        // completeBaseName of "apk_alias.apk" is "apk_alias", which is the expected entry name and
        // APK name column.
        const QString entry = QFileInfo(apk).completeBaseName();
        QCOMPARE(MenuRow::kind(row), QString(MenuKind::ThirdApp));
        QCOMPARE(MenuRow::text(row, DisplayNameColumn), QStringLiteral("My App"));
        QCOMPARE(MenuRow::text(row, IconColumn), QStringLiteral("./config/third_party.png"));
        QCOMPARE(MenuRow::funcName(row), entry);
        QCOMPARE(MenuRow::text(row, ApkNameColumn), entry);
        QCOMPARE(MenuRow::text(row, PackageNameColumn), package);
        QCOMPARE(MenuRow::text(row, ClassNameColumn), className);
        QVERIFY(!menu.isSaved());
        // apkList holds the file name with its extension, for example "apk_alias.apk".
        QCOMPARE(menu.apkList(), QStringList{apk});
        QCOMPARE(menu.iconList(), QStringList{QStringLiteral("third_party.png")});
        // The APK is copied byte for byte into tmp/apk.
        QCOMPARE(readFile(QStringLiteral("tmp/apk/") + apk), readFile(fixture(apk.toLatin1().constData())));
        // An application import clears the applet flag.
        QVERIFY(!menu.appletImport());
    }

    void badApkLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("apk");
        QTest::newRow("not an apk") << fixture("apk_not_an_apk.apk");
        QTest::newRow("damaged") << fixture("apk_damaged.apk");
        QTest::newRow("text manifest") << fixture("apk_text_manifest.apk");
        QTest::newRow("no launcher") << fixture("apk_no_launcher.apk");
        // Nothing is ever created at this path, so the chosen file is missing when the import
        // runs.
        QTest::newRow("gone after the dialog") << QStringLiteral("chosen/gone.apk");
        // A real folder, which passes the dialog's existence check and is refused by the
        // inspection.
        QTest::newRow("a folder") << QStringLiteral("chosen/folder.apk");
    }
    void badApkLeavesNoTrace()
    {
        QFETCH(QString, apk);
        // Created for every row, but only the "a folder" row uses it.
        QVERIFY(QDir().mkpath(QStringLiteral("chosen/folder.apk")));
        TestMenu menu;
        const int rows = menu.treeWidget()->topLevelItemCount();
        QSignalSpy announced(&menu, &MenuEditor::addFinished);
        QVERIFY(!import(menu, QStringLiteral("Bad"), apk));
        QCOMPARE(announced.count(), 0);
        // Every kind of refusal shows the same single warning.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")), QStringList{kParseError});
        QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Add Third-Party Application"));
        // The overlay goes once the box is closed; the window is free again.
        QCOMPARE(overlayCalls, QStringList({"start 120000", "stop after 1 boxes"}));
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows);
        // A refused import leaves no copied APK, no tmp/apkTmp folder, no list entry and no
        // unsaved state.
        QVERIFY(filesIn(QStringLiteral("tmp/apk")).isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
        QVERIFY(menu.apkList().isEmpty());
        QVERIFY(menu.isSaved());
    }

    void cancelledDialogChangesNothing()
    {
        TestMenu menu;
        const int rows = menu.treeWidget()->topLevelItemCount();
        // No answer is queued, so askThirdApp reports a cancel.
        menu.addThirdParty_Slot();
        QCOMPARE(menu.dialogRuns, 1);
        // Cancelling happens before the overlay, so no start or stop is recorded.
        QVERIFY(overlayCalls.isEmpty());
        QVERIFY(!BusyState::isBusy());
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows);
        QVERIFY(filesIn(QStringLiteral("tmp/apk")).isEmpty());
        QVERIFY(menu.isSaved());
    }

    void secondImportWaits()
    {
        TestMenu menu;
        QSignalSpy result(&menu, &Fenzic_Menu::signal_parse_result);
        menu.answers.enqueue({QStringLiteral("One"), fixture("apk_alias.apk")});
        menu.addThirdParty_Slot();
        menu.answers.enqueue({QStringLiteral("Two"), fixture("apk_bare_name.apk")});
        // The second call arrives while the first import is still running; it is refused with a
        // warning before the dialog opens, so dialogRuns stays 1 and the second answer stays
        // queued.
        menu.addThirdParty_Slot();
        QCOMPARE(menu.dialogRuns, 1);
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList{
                     QStringLiteral("An application is being added. Please wait until it has been added.")});
        // The context menu, reached by the keyboard, is refused the same way.
        menu.customContextMenuRequested_Slot(QPoint(5, 5));
        // A second identical warning; the count goes from 1 to 2.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")).size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        // The first import still finishes and adds its row at the top.
        QCOMPARE(menu.treeWidget()->topLevelItem(0)->text(LabelColumn), QStringLiteral("One"));
        // Afterwards the next import runs.
        QVERIFY(import(menu, QStringLiteral("Two"), menu.answers.dequeue().at(1)));
        QCOMPARE(menu.treeWidget()->topLevelItem(0)->text(LabelColumn), QStringLiteral("Two"));
    }

    // Choosing the file that already lies in the working tree keeps it.
    void fileAlreadyInTheTree()
    {
        // The file already lies in tmp/apk before the import points at that same path.
        QVERIFY(QFile::copy(fixture("apk_alias.apk"), QStringLiteral("tmp/apk/alias.apk")));
        TestMenu menu;
        QVERIFY(import(menu, QStringLiteral("Alias"), QStringLiteral("tmp/apk/alias.apk")));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/alias.apk")), readFile(fixture("apk_alias.apk")));
        // No renamed second copy appears; the folder still holds only alias.apk.
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("alias.apk")});
        QCOMPARE(menu.apkList(), QStringList{QStringLiteral("alias.apk")});
    }

    // Two different applications whose files share a name both keep their
    // APK, through a save.
    void twoApplicationsWithOneFileName()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("chosen/one")));
        QVERIFY(QDir().mkpath(QStringLiteral("chosen/two")));
        QVERIFY(QFile::copy(fixture("apk_alias.apk"), QStringLiteral("chosen/one/app.apk")));
        // Same file name, different contents, in two separate folders.
        QVERIFY(QFile::copy(fixture("apk_bare_name.apk"), QStringLiteral("chosen/two/app.apk")));
        TestMenu menu;
        QVERIFY(import(menu, QStringLiteral("One"), QStringLiteral("chosen/one/app.apk")));
        QVERIFY(import(menu, QStringLiteral("Two"), QStringLiteral("chosen/two/app.apk")));
        QCOMPARE(MenuRow::funcName(menu.treeWidget()->topLevelItem(1)), QStringLiteral("app"));
        // The later import is placed at row 0 and gets the suffix _2, so its entry is "app_2"
        // while the first stays "app".
        QCOMPARE(MenuRow::funcName(menu.treeWidget()->topLevelItem(0)), QStringLiteral("app_2"));
        QCOMPARE(menu.apkList(), QStringList({"app.apk", "app_2.apk"}));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        menu.removeApkTmp();
        // After saving and clearing tmp/apkTmp each stored file still holds the contents of its
        // own source APK.
        QCOMPARE(readFile(QStringLiteral("tmp/apk/app.apk")), readFile(fixture("apk_alias.apk")));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/app_2.apk")), readFile(fixture("apk_bare_name.apk")));
    }

    // The same file twice: two entries share one APK, and deleting one of
    // them leaves it to the other.
    void oneFileTwice()
    {
        TestMenu menu;
        const QString apk = fixture("apk_alias.apk");
        QVERIFY(import(menu, QStringLiteral("First"), apk));
        QVERIFY(import(menu, QStringLiteral("Second"), apk));
        // Importing one path twice stores one file and one list entry.
        QCOMPARE(menu.apkList(), QStringList{QStringLiteral("apk_alias.apk")});
        QCOMPARE(menu.iconList(), QStringList{QStringLiteral("third_party.png")});
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("apk_alias.apk")});

        QSignalSpy deleted(&menu, &MenuEditor::signalDelThirdApp);
        // Row 0 is the later import, "Second"; deleting it emits signalDelThirdApp with that
        // display name.
        menu.deleteRow(menu.treeWidget()->topLevelItem(0));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("Second"));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_alias.apk")));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        menu.removeApkTmp();
        // "First" still uses the file, so it survives the save and removeApkTmp.
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_alias.apk")));

        menu.deleteRow(menu.treeWidget()->topLevelItem(0));
        QCOMPARE(deleted.count(), 2);
        // Deleting the last entry that uses the file moves it into tmp/apkTmp instead of deleting
        // it at once.
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/apk_alias.apk")));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        menu.removeApkTmp();
        QVERIFY(filesIn(QStringLiteral("tmp/apk")).isEmpty());
        // Saving and then removeApkTmp drop the file from tmp/apk and remove tmp/apkTmp.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
    }

    // The entry name and the stored file always match, so a save keeps the
    // file whatever ".apk" the chosen name held.
    void fileNamesWithOddEndings_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        // "x.apk.apk" becomes entry "x", stored as "x.apk"; the stored name is always the entry
        // plus ".apk".
        QTest::newRow("twice") << "x.apk.apk"
                               << "x"
                               << "x.apk";
        // Upper-case ".APK" is not taken as the extension, so the entry is "X.APK" and ".apk" is
        // appended on storage.
        QTest::newRow("capitals") << "X.APK"
                                  << "X.APK"
                                  << "X.APK.apk";
    }
    void fileNamesWithOddEndings()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QVERIFY(QFile::copy(fixture("apk_alias.apk"), QStringLiteral("chosen/") + fileName));
        TestMenu menu;
        QVERIFY(import(menu, QStringLiteral("Odd"), QStringLiteral("chosen/") + fileName));
        QCOMPARE(MenuRow::funcName(menu.treeWidget()->topLevelItem(0)), entry);
        QCOMPARE(MenuRow::text(menu.treeWidget()->topLevelItem(0), ApkNameColumn), entry);
        QCOMPARE(menu.apkList(), QStringList{stored});
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        menu.removeApkTmp();
        // After save and removeApkTmp exactly the stored name remains in tmp/apk.
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{stored});
    }

    void appletSizeRequest()
    {
        TestMenu menu;
        // An import comes first because the announced applet name is built from its display name.
        QVERIFY(import(menu, QStringLiteral("Volume"), fixture("apk_launcher_widget.apk")));
        QSignalSpy announced(&menu, &MenuEditor::addFinished);
        // Emitting the signal directly asks the scripted askAppletSize for a size, which answers 2
        // by 3.
        emit menu.signal_applet_size(QStringLiteral("a2dp.Vol"), QStringLiteral("a2dp.Vol.Widget"));
        QVERIFY(menu.appletImport());
        QCOMPARE(menu.appletSize(), QSize(2, 3));
        QCOMPARE(announced.count(), 1);
        // The applet is announced under the imported display name plus "_applet", together with
        // the package and class from the signal.
        QCOMPARE(announced.first().at(0).toString(), QStringLiteral("Volume_applet"));
        QCOMPARE(announced.first().at(1).toString(), QStringLiteral("a2dp.Vol"));
        QCOMPARE(announced.first().at(2).toString(), QStringLiteral("a2dp.Vol.Widget"));
        QCOMPARE(announced.first().at(3).toSize(), QSize(2, 3));
        menu.acceptApplet = false;
        // With the size request refused, nothing further is announced.
        emit menu.signal_applet_size(QStringLiteral("a"), QStringLiteral("b"));
        QCOMPARE(announced.count(), 1);
    }

    // Through the real dialog and the page: the layout palette gets the
    // application, and it comes back with its APK from a saved package.
    void throughThePageAndAPackage()
    {
        WidgetFenzic page;
        page.init();
        // The page's settings are read by position: 0 is the menu setting and 2 is the layout
        // setting.
        auto* menuPage = static_cast<Fenzic::Fenzic_MenuSetting*>(page.settings.at(0));
        auto* layoutPage = static_cast<Fenzic::Fenzic_LayoutSetting*>(page.settings.at(2));
        Fenzic_Menu* menu = menuPage->menuWidget();
        // Saves first so the later check for unsaved changes reflects only the import.
        QVERIFY(page.saveAll());

        QSignalSpy result(menu, &Fenzic_Menu::signal_parse_result);
        // Runs once the modal dialog's event loop is running; it fills in the real dialog and
        // clicks Add.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<Fenzic_AddThirdPartyDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDisplayName(QStringLiteral("Volume"));
            dialog->setApkPath(fixture("apk_launcher_widget.apk"));
            dialog->addButton()->click();
        });
        // Called by name so the slot runs here and opens the real dialog.
        QMetaObject::invokeMethod(menu, "addThirdParty_Slot");
        QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 20000);
        QVERIFY(result.first().at(0).toBool());
        QStringList palette;
        // The layout palette must list the imported application by its display name.
        for (PaletteIcon* entry : layoutPage->screenLayout->dragWidget->iconList())
            palette << entry->matchText();
        QVERIFY(palette.contains(QStringLiteral("Volume")));
        // The import marks the page as unsaved.
        QVERIFY(!page.allSaved());

        QVERIFY(page.saveAll());
        QVERIFY(
            readFile(QStringLiteral("tmp/menu.xml")).contains("<thirdApp func-name=\"apk_launcher_widget\""));
        const QStringList entries =
            QDir(QStringLiteral("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Packs everything under tmp, wipes tmp and extracts the package back, so the check that
        // follows depends only on what the archive holds.
        QVERIFY(packZip(QStringLiteral("package.zip"), entries, QStringLiteral("tmp")).ok);
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(extractArchive(QStringLiteral("package.zip"), QStringLiteral("tmp")).ok);
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_launcher_widget.apk")));

        // Reloads from the extracted tree; the row is found by its kind and entry name, and it
        // keeps the class name found by the inspection.
        page.openAll();
        QTreeWidgetItem* row = MenuRow::findByKey(menu->treeWidget()->invisibleRootItem(), MenuKind::ThirdApp,
                                                  QStringLiteral("apk_launcher_widget"));
        QVERIFY(row);
        QCOMPARE(MenuRow::text(row, ClassNameColumn), QStringLiteral("a2dp.Vol.main"));
        QVERIFY(page.saveAll());
        // Saving the reloaded menu keeps the APK that came back from the package.
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_launcher_widget.apk")));
    }
};

VC_TEST_MAIN(TestFenzicApkImport)
#include "tst_FenzicApkImport.moc"
