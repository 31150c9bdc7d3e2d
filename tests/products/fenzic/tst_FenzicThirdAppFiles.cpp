// The APK files of further applications in the Fenzic menu: parked when an
// entry is deleted, discarded by the next save, brought back by rereading
// menu.xml, and never touched outside the working tree.
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_Menu.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QSignalSpy>

namespace {


// File names in a folder, hidden ones included, sorted by name; a missing folder gives an empty
// list.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void writeMenu(const QByteArray& body)
{
    // Writes tmp/menu.xml with a declaration and a version 4 menu root around the given entries.
    writeFile(QStringLiteral("tmp/menu.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<menu version=\"4\">\n" + body + "\n</menu>\n");
}

// Builds one thirdApp entry from a name. Example: a gives func-name a, display-name a App,
// packageName p.a and className p.a.Main; rows are found by the display name, and the package and
// class come back in signalDelThirdApp.
QByteArray thirdApp(const char* name)
{
    return QByteArray("<thirdApp func-name=\"") + name + "\" display-name=\"" + name +
           " App\" packageName=\"p." + name + "\" className=\"p." + name + ".Main\" hide=\"0\"/>";
}

// Opens the protected slots and the APK list of Fenzic_Menu to the tests and drives deletion as a
// user would.
class TestMenu : public Fenzic_Menu
{
public:
    using MenuEditor::customContextMenuRequested_Slot;
    using MenuEditor::deleteItem_Slot;
    QStringList apkList() const
    {
        // The list is sorted so comparisons do not depend on the container's own order.
        QStringList names = m_apkList.values();
        names.sort();
        return names;
    }

    QTreeWidgetItem* row(const QString& label) const
    {
        // Searches every row depth first and returns the first whose label matches, or null.
        for (QTreeWidgetItem* r : MenuRow::preorder(treeWidget()->invisibleRootItem())) {
            if (r->text(LabelColumn) == label)
                return r;
        }
        return nullptr;
    }
    void deleteRow(QTreeWidgetItem* r)
    {
        // The row is scrolled into view so its rect lies on screen, then a context-menu request at
        // its centre precedes the delete slot, as a right click and menu choice would.
        treeWidget()->scrollToItem(r);
        customContextMenuRequested_Slot(treeWidget()->visualItemRect(r).center());
        deleteItem_Slot();
    }
    // What the menu page's save does.
    bool save()
    {
        const bool ok = writeFile(QStringLiteral("tmp/menu.xml"));
        // Parked APKs are discarded only after menu.xml was written; a failed write keeps them.
        if (ok)
            removeApkTmp();
        return ok;
    }

protected:
    // Overridden empty so the context-menu request in deleteRow opens no menu.
    void showContextMenu(QMenu*) override {}
};

} // namespace

class TestFenzicThirdAppFiles : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void init()
    {
        // tmp is the working tree and outside a folder beside it; both are rebuilt for every test.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("outside")).removeRecursively();
        for (const char* sub : {"wallpaper", "icon", "webfile", "apk", "input_method"})
            QVERIFY(QDir().mkpath(QStringLiteral("tmp/") + QLatin1String(sub)));
        // The two config-file globals are emptied so state from an earlier test does not reach
        // this one.
        Fenzic_settingsConfigFile.clear();
        Fenzic_phonebookConfigFile.clear();
        m_prompt.clear();
    }

    void deletedApplicationLeavesWithTheNextSave()
    {
        writeMenu(thirdApp("a") + thirdApp("b"));
        writeFile(QStringLiteral("tmp/apk/a.apk"), "a");
        writeFile(QStringLiteral("tmp/apk/b.apk"), "b");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(menu.apkList(), QStringList({"a.apk", "b.apk"}));

        // The spy records each signalDelThirdApp emission with its arguments.
        QSignalSpy deleted(&menu, &MenuEditor::signalDelThirdApp);
        menu.deleteRow(menu.row(QStringLiteral("a App")));
        QVERIFY(!menu.row(QStringLiteral("a App")));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first(), QVariantList({"a App", "p.a", "p.a.Main"}));
        // Deleting the row parks a.apk in tmp/apkTmp with its content unchanged and leaves the
        // menu unsaved.
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("b.apk")});
        QCOMPARE(readFile(QStringLiteral("tmp/apkTmp/a.apk")), QByteArray("a"));
        QVERIFY(!menu.isSaved());

        QVERIFY(menu.save());
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("b.apk")});
        // After a successful save the parked folder is gone and menu.xml no longer names a.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
        QVERIFY(!readFile(QStringLiteral("tmp/menu.xml")).contains("func-name=\"a\""));
    }

    // Taking back the page's edits rereads menu.xml: the application returns
    // with its APK.
    void undoBringsTheApkBack()
    {
        writeMenu(thirdApp("a"));
        writeFile(QStringLiteral("tmp/apk/a.apk"), "a");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        menu.deleteRow(menu.row(QStringLiteral("a App")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/a.apk")));

        // Rereading menu.xml moves the parked APK back into tmp/apk and lists it again.
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(menu.row(QStringLiteral("a App")));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/a.apk")), QByteArray("a"));
        QVERIFY(filesIn(QStringLiteral("tmp/apkTmp")).isEmpty());
        QCOMPARE(menu.apkList(), QStringList{QStringLiteral("a.apk")});
        QVERIFY(menu.save());
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("a.apk")});
    }

    // After opening a package nothing is parked: nothing moves, but the entry
    // is listed, so deleting it tells the layout.
    void entryReadWithoutParkedFile()
    {
        writeMenu(thirdApp("a.apk"));
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        // A func-name already ending in .apk is listed as is, a.apk rather than a.apk.apk, while
        // the name a is listed as a.apk.
        QCOMPARE(menu.apkList(), QStringList{QStringLiteral("a.apk")});
        // No file exists for the entry, yet deleting it still emits the signal because it is
        // listed.
        QVERIFY(filesIn(QStringLiteral("tmp/apk")).isEmpty());
        QSignalSpy deleted(&menu, &MenuEditor::signalDelThirdApp);
        menu.deleteRow(menu.row(QStringLiteral("a.apk App")));
        QCOMPARE(deleted.count(), 1);
    }

    void savingWithoutAnEntryMovesTheApkOut()
    {
        writeMenu(thirdApp("a"));
        writeFile(QStringLiteral("tmp/apk/a.apk"), "a");
        writeFile(QStringLiteral("tmp/apk/unlisted.apk"), "u");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        // Deleting the item directly bypasses the delete slot, so nothing is parked and the APK
        // list still holds a.apk.
        delete menu.row(QStringLiteral("a App"));
        // A save that fails moves nothing: the menu.xml on disk still names a.
        QVERIFY(QFile::remove(QStringLiteral("tmp/menu.xml")));
        // A folder named menu.xml makes the menu write fail.
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/menu.xml")));
        QVERIFY(!menu.save());
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList({"a.apk", "unlisted.apk"}));
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp/a.apk")));
        QCOMPARE(menu.apkList(), QStringList{QStringLiteral("a.apk")});
        QVERIFY(QDir(QStringLiteral("tmp/menu.xml")).removeRecursively());
        // Once the write succeeds, a.apk, listed but without an entry, leaves tmp/apk and the list
        // empties, while unlisted.apk stays.
        QVERIFY(menu.save());
        // A file no entry ever listed travels on.
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("unlisted.apk")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
        QVERIFY(menu.apkList().isEmpty());
    }

    void unlistedEntryIsMovedAsideSilently()
    {
        writeFile(QStringLiteral("tmp/apk/z.apk"), "z");
        TestMenu menu;
        // A hand-built third-app row whose APK name z is not in the list; its file is still
        // parked, but no signal is emitted.
        auto* row = new QTreeWidgetItem;
        menu.treeWidget()->insertTopLevelItem(0, row);
        row->setText(LabelColumn, QStringLiteral("Z"));
        MenuRow::setText(row, KindColumn, MenuKind::ThirdApp);
        MenuRow::setText(row, ApkNameColumn, QStringLiteral("z"));
        QSignalSpy deleted(&menu, &MenuEditor::signalDelThirdApp);
        menu.deleteRow(row);
        QCOMPARE(deleted.count(), 0);
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/z.apk")));
    }

    // Two entries of one file: deleting one leaves the file to the other.
    void sharedFileStaysForTheOtherEntry()
    {
        // The second entry shares func-name a but has no package or class; deleting it keeps a.apk
        // where the first entry needs it.
        writeMenu(thirdApp("a") + "<thirdApp func-name=\"a\" display-name=\"Copy\" hide=\"0\"/>");
        writeFile(QStringLiteral("tmp/apk/a.apk"), "a");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        menu.deleteRow(menu.row(QStringLiteral("Copy")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/a.apk")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apkTmp/a.apk")));
        QVERIFY(menu.save());
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("a.apk")});
    }

    // A name from an opened menu.xml that leads out of the tree moves and
    // deletes nothing, neither when read nor when its entry is deleted.
    void namesLeavingTheTree_data()
    {
        QTest::addColumn<QString>("name");
        // One name climbs out of the tree with .., the other is an absolute path into the outside
        // folder.
        QTest::newRow("parent") << "../../outside/victim";
        QTest::newRow("absolute") << QDir::currentPath() + "/outside/victim";
    }
    void namesLeavingTheTree()
    {
        QFETCH(QString, name);
        // A file outside tmp that must keep its content whatever is read, deleted or saved.
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        writeMenu("<thirdApp func-name=\"" + name.toUtf8() + "\" display-name=\"Evil\" hide=\"0\"/>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QTreeWidgetItem* row = menu.row(QStringLiteral("Evil"));
        QVERIFY(row);
        menu.deleteRow(row);
        // Even a row that holds such a name is refused by the file store.
        auto* forged = new QTreeWidgetItem;
        menu.treeWidget()->insertTopLevelItem(0, forged);
        forged->setText(LabelColumn, QStringLiteral("Forged"));
        MenuRow::setText(forged, KindColumn, MenuKind::ThirdApp);
        MenuRow::setText(forged, ApkNameColumn, name);
        menu.deleteRow(forged);
        QVERIFY(menu.save());
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        // Nothing was parked for either row.
        QVERIFY(filesIn(QStringLiteral("tmp/apkTmp")).isEmpty());
    }
};

VC_TEST_MAIN(TestFenzicThirdAppFiles)
#include "tst_FenzicThirdAppFiles.moc"
