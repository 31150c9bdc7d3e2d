// What the Gorvid menu editor has of its own: rules that run on every change
// of an entry, a read that gives each entry the state the file saved, the
// "Custom APP:" choice kept by its application, custom_app_file.xml naming
// that application's package and class, and a menu written, read and
// written again unchanged.
#include "ApkFixture.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "GorvidModuleReset.h"
#include "Gorvid_Menu.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "StderrCapture.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDomDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <memory>

namespace {

// The editor with its import's last step within reach.
class TestMenu : public Gorvid_Menu
{
public:
    // First row of that kind and key anywhere under the root.
    QTreeWidgetItem* row(const QString& kind, const char* key) const
    {
        return MenuRow::findByKey(treeWidget()->invisibleRootItem(), kind, QLatin1String(key));
    }
    QString chosen() const { return customAppBox()->currentText(); }
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // pick would.
    void choose(const QString& label)
    {
        // The check returns from choose, without selecting, when the label is not offered.
        const int i = customAppBox()->findText(label);
        QVERIFY(i >= 0);
        customAppBox()->setCurrentIndex(i);
        emit customAppBox()->activated(i);
    }
    // An import whose inspection gave this package and class.
    QTreeWidgetItem* imported(const QString& name, const QString& package, const QString& cls,
                              const QString& apk = QString())
    {
        // The APK name defaults to the lowercased name, e.g. "Tool" gives "tool"; the icon is
        // always config/third_party.png.
        return insertThirdAppRow(name, QStringLiteral("./config/third_party.png"),
                                 apk.isEmpty() ? name.toLower() : apk, package, cls);
    }
    // The box's texts in box order.
    QStringList offered() const
    {
        QStringList out;
        for (int i = 0; i < customAppBox()->count(); ++i)
            out << customAppBox()->itemText(i);
        return out;
    }
};

// The three strings of custom_app_file.xml, "|" between.
QString customAppFile()
{
    // Gives "unreadable" when the file is not XML or its root is not map. Otherwise each child
    // element becomes name=text, e.g. "app_name=Game".
    QDomDocument doc;
    if (!doc.setContent(readFile(QStringLiteral("tmp/custom_app_file.xml"))) ||
        doc.documentElement().tagName() != QLatin1String("map"))
        return QStringLiteral("unreadable");
    QStringList out;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        out << e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.text();
    return out.join(QLatin1Char('|'));
}

} // namespace

// Each test starts from a reset module and an empty prompt record, with the shipped pictures
// installed once for the whole run.
class TestGorvidMenu : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        QVERIFY(resetGorvidModule());
        m_prompt.clear();
    }

    void writtenReadAndWrittenAgainUnchanged()
    {
        // Pictures the data file's entries point at, present before the read.
        writePicture(QStringLiteral("tmp/icon/game.png"), Qt::red);
        writePicture(QStringLiteral("tmp/icon/web.png"), Qt::green);
        QFile::copy(QStringLiteral(VC_TESTDATA_DIR "/gorvid_menu_every_kind.xml"), QStringLiteral("tmp/menu.xml"));
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(menu.chosen(), QStringLiteral("Game"));
        // The first write turns the hand-made data into the editor's own output, which the second
        // editor must reproduce byte for byte.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        const QByteArray first = readFile(QStringLiteral("tmp/menu.xml"));

        TestMenu again;
        QVERIFY(again.readFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(again.isSaved());
        QVERIFY(again.writeFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(readFile(QStringLiteral("tmp/menu.xml")), first);

        // The dialect: version 6, no package on an import, the choice last.
        QDomDocument doc;
        QVERIFY(doc.setContent(first));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("6"));
        QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("customApp"));
        QCOMPARE(root.lastChildElement().text(), QStringLiteral("Game"));
        QVERIFY(first.contains("<thirdApp func-name=\"game\" hide=\"0\" icon=\"icon/game.png\" "
                               "display-name=\"Game\" arg=\"-g\" boot=\"1\"/>"));
        // Hidden folders and entries keep their states, the nested folder its link.
        QVERIFY(first.contains("<submenu func-name=\"inner\" hide=\"1\" display-name=\"Inner\">"));
        // A hidden entry does not start with the phone.
        QVERIFY2(first.contains("<item func-name=\"Backup\" hide=\"1\" icon-animation=\"zoomin\" "
                                "display-name=\"Keep\" arg=\"-b\" boot=\"0\"/>"),
                 first.constData());
        QVERIFY(first.contains("<link-url>http://portal.example</link-url>"));
        // Game is an import no inspection has named, so package and class are written empty.
        QCOMPARE(customAppFile(), QStringLiteral("package=|app_name=Game|main_class_name="));
    }

    void everyChangeRunsTheRulesOnce()
    {
        TestMenu menu;
        QTreeWidgetItem* browser = menu.row(MenuKind::Item, "Browser");
        // Reports carry the entry's name and its checked state.
        QSignalSpy reported(&menu, &MenuEditor::menuCheckStateChanged);
        QVERIFY(menu.isSaved());
        // Setting a column's text is a change and reports once.
        MenuRow::setText(browser, ArgColumn, QStringLiteral("x"));
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first(), QVariantList({"Browser", true}));
        QVERIFY(!menu.isSaved());
        // The same text again changes nothing and reports nothing.
        MenuRow::setText(browser, ArgColumn, QStringLiteral("x"));
        QCOMPARE(reported.count(), 1);

        // A click is no change: only the change of a box runs the rules.
        emit menu.treeWidget()->itemClicked(browser, 0);
        QCOMPARE(reported.count(), 1);
        // Unchecking the label box is a change: it reports, and it clears the boot column.
        browser->setCheckState(LabelColumn, Qt::Unchecked);
        QCOMPARE(reported.count(), 2);
        QCOMPARE(MenuRow::text(browser, BootColumn), QStringLiteral("0"));
    }

    // Hidden entries must have a check box and have it unchecked; shown ones must be checked.
    // Voice Mail and Call appear in both orders, so each keeps its own state whatever stands above
    // it. The link has no func-name and is listed by its display-name. Entries without hide, or
    // with hide="2", read as hidden.
    void readGivesEachEntryItsSavedState_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QStringList>("hidden"); // func-names
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("hidden folder, shown entry")
            << QByteArray("<submenu func-name=\"F\" display-name=\"F\" hide=\"1\">"
                          "<item func-name=\"Browser\" hide=\"0\"/></submenu>")
            << QStringList({"F"}) << QStringList({"Browser"});
        QTest::newRow("hidden Voice Mail above a shown Call")
            << QByteArray("<item func-name=\"Voice Mail\" hide=\"1\"/><item func-name=\"Call\" hide=\"0\"/>")
            << QStringList({"Voice Mail"}) << QStringList({"Call"});
        QTest::newRow("hidden Call above a shown Voice Mail")
            << QByteArray("<item func-name=\"Call\" hide=\"1\"/><item func-name=\"Voice Mail\" hide=\"0\"/>")
            << QStringList({"Call"}) << QStringList({"Voice Mail"});
        QTest::newRow("new entries without hide")
            << QByteArray("<link display-name=\"L\"/><thirdApp func-name=\"t\" display-name=\"T\"/>"
                          "<marketApp display-name=\"M\" hide=\"2\"/>")
            << QStringList({"L", "t", "M"}) << QStringList();
    }
    void readGivesEachEntryItsSavedState()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"6\">" + entries + "</menu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        const QTreeWidgetItem* root = menu.treeWidget()->invisibleRootItem();
        // Preorder walk; the first row with that func-name, null when none.
        auto byFunc = [root](const QString& func) -> const QTreeWidgetItem* {
            for (const QTreeWidgetItem* r : MenuRow::preorder(root)) {
                if (MenuRow::funcName(r) == func)
                    return r;
            }
            return nullptr;
        };
        for (const QString& func : hidden) {
            QVERIFY2(byFunc(func) && MenuRow::hasCheckState(byFunc(func)), qPrintable(func));
            QVERIFY2(!MenuRow::isChecked(byFunc(func)), qPrintable(func));
        }
        for (const QString& func : shown)
            QVERIFY2(byFunc(func) && MenuRow::isChecked(byFunc(func)), qPrintable(func));
        // A read leaves the editor saved.
        QVERIFY(menu.isSaved());
    }

    void customAppChoiceStaysWithItsApplication()
    {
        TestMenu menu;
        QStringList offered;
        for (int i = 0; i < menu.customAppBox()->count(); ++i)
            offered << menu.customAppBox()->itemText(i);
        // Twelve entries offered by default, with Downloads first and chosen.
        QCOMPARE(offered, QStringList({"Downloads", "Browser", "CallHistory", "Voice Mail", "Recording",
                                       "Vt Market", "FileManager", "Backup", "Diagnosis", "User Guide",
                                       "Google Settings", "Call"}));
        QCOMPARE(menu.chosen(), QStringLiteral("Downloads"));
        menu.choose(QStringLiteral("Backup"));
        QVERIFY(!menu.isSaved());

        // Entries above it leave the list and come back at its end.
        MenuRow::setChecked(menu.row(MenuKind::Item, "Downloads"), false);
        MenuRow::setChecked(menu.row(MenuKind::Item, "Browser"), false);
        MenuRow::setChecked(menu.row(MenuKind::Item, "Browser"), true);
        QCOMPARE(menu.customAppBox()->findText(QStringLiteral("Downloads")), -1);
        QCOMPARE(menu.customAppBox()->itemText(menu.customAppBox()->count() - 1), QStringLiteral("Browser"));
        QCOMPARE(menu.chosen(), QStringLiteral("Backup"));
        // Never offered, hidden or shown.
        MenuRow::setChecked(menu.row(MenuKind::Item, "Camera"), false);
        MenuRow::setChecked(menu.row(MenuKind::Item, "Camera"), true);
        QCOMPARE(menu.customAppBox()->findText(QStringLiteral("Camera")), -1);

        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        // Index 5 is Backup's place after Downloads left and Browser moved behind it.
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml")).contains("<customApp customAppIndex=\"5\">Backup</customApp>"));
        TestMenu reopened;
        QVERIFY(reopened.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(reopened.chosen(), QStringLiteral("Backup"));
        QCOMPARE(reopened.customAppBox()->findText(QStringLiteral("Downloads")), -1);
        // Browser stands among the first again, yet written back unchanged
        // the choice keeps the index its file gave it.
        QCOMPARE(reopened.customAppBox()->currentIndex(), 6);
        QVERIFY(reopened.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml"))
                    .contains("<customApp customAppIndex=\"5\">Backup</customApp>"));
        // Once the list changes, the index is the box's.
        MenuRow::setChecked(reopened.row(MenuKind::Item, "CallHistory"), false);
        MenuRow::setChecked(reopened.row(MenuKind::Item, "Voice Mail"), false);
        // With CallHistory and Voice Mail hidden, the box reads Browser, Recording, Vt Market,
        // FileManager, Backup, so Backup is index 4.
        QCOMPARE(reopened.customAppBox()->currentIndex(), 4);
        QVERIFY(reopened.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml"))
                    .contains("<customApp customAppIndex=\"4\">Backup</customApp>"));

        // The chosen application hidden: the first one offered takes its place.
        MenuRow::setChecked(reopened.row(MenuKind::Item, "Backup"), false);
        QCOMPARE(reopened.customAppBox()->currentIndex(), 0);
    }

    void customAppChoiceOfOneApkImportedTwice_data()
    {
        // true reads back into the editor that wrote the file.
        QTest::addColumn<bool>("undo"); // else a new editor opens the file
        QTest::newRow("undo") << true;
        QTest::newRow("open") << false;
    }
    void customAppChoiceOfOneApkImportedTwice()
    {
        // One APK imported under two names gives two applications to choose.
        QFETCH(bool, undo);
        TestMenu menu;
        menu.imported(QStringLiteral("First"), QStringLiteral("p.tool"), QStringLiteral("p.tool.Main"),
                      QStringLiteral("tool"));
        menu.imported(QStringLiteral("Second"), QStringLiteral("p.tool"), QStringLiteral("p.tool.Main"),
                      QStringLiteral("tool"));
        QVERIFY(menu.offered().contains(QStringLiteral("First")));
        QVERIFY(menu.offered().contains(QStringLiteral("Second")));
        // Both imports share APK, package and class, so only the name tells them apart, and the
        // name is what the file keeps.
        menu.choose(QStringLiteral("Second"));
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));

        std::unique_ptr<TestMenu> reopened;
        TestMenu* reader = &menu;
        if (!undo) {
            reopened = std::make_unique<TestMenu>();
            reader = reopened.get();
        }
        QVERIFY(reader->readFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(reader->offered().contains(QStringLiteral("First")));
        QCOMPARE(reader->chosen(), QStringLiteral("Second"));
        QVERIFY(reader->writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(readFile(QStringLiteral("tmp/menu.xml")).contains(">Second</customApp>"));
    }

    void customAppFileNamesPackageAndClass_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("file");
        QTest::newRow("built-in") << "Browser"
                                  << "package=com.android.browser|app_name=Browser|"
                                     "main_class_name=com.android.browser.BrowserActivity";
        QTest::newRow("in a folder") << "Backup"
                                     << "package=com.ruzevi.module.bak|app_name=Backup|"
                                        "main_class_name=com.ruzevi.module.bak.activity.BackupListActivity";
        QTest::newRow("import") << "Tool"
                                << "package=org.example.tool|app_name=Tool|main_class_name=org.example.tool.Main";
    }
    void customAppFileNamesPackageAndClass()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, file);
        // The only entry in the file is Backup inside folder F.
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"6\"><submenu func-name=\"F\" display-name=\"F\" "
                                                  "hide=\"0\"><item func-name=\"Backup\" hide=\"0\"/></submenu></menu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        menu.imported(QStringLiteral("Tool"), QStringLiteral("org.example.tool"), QStringLiteral("org.example.tool.Main"));
        menu.choose(chosen);
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(customAppFile(), file);
        // The import's package reaches custom_app_file.xml only, never the menu.
        QVERIFY(!readFile(QStringLiteral("tmp/menu.xml")).contains("org.example.tool"));
    }

    void reopenedImportIsInspectedAgain_data()
    {
        QTest::addColumn<QString>("apk"); // laid into tmp/apk as tool.apk; empty: none
        QTest::addColumn<QString>("file");
        QTest::newRow("its APK") << "apk_launcher_widget.apk"
                                 << "package=a2dp.Vol|app_name=Tool|main_class_name=a2dp.Vol.main";
        QTest::newRow("no APK") << ""
                                << "package=|app_name=Tool|main_class_name=";
    }
    void reopenedImportIsInspectedAgain()
    {
        QFETCH(QString, apk);
        QFETCH(QString, file);
        if (!apk.isEmpty()) {
            if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
                QSKIP("the archiver 7z is missing");
            // Named tool.apk to match the import's func-name "tool".
            QVERIFY(QFile::copy(apkFixture(apk.toLatin1().constData()), QStringLiteral("tmp/apk/tool.apk")));
        }
        writeFile(QStringLiteral("tmp/menu.xml"), "<menu version=\"6\"><thirdApp func-name=\"tool\" "
                                                  "display-name=\"Tool\" hide=\"0\"/>"
                                                  "<customApp customAppIndex=\"0\">Tool</customApp></menu>");
        TestMenu menu;
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QCOMPARE(menu.chosen(), QStringLiteral("Tool"));
        StderrCapture err;
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        // The write inspects the reopened import again: with its APK the package and class come
        // from it, without one they stay empty.
        QCOMPARE(customAppFile(), file);
        // The missing APK costs exactly one line on stderr; a found one costs none.
        QCOMPARE(err.take().count('\n'), apk.isEmpty() ? 1 : 0);
    }

    void savedOnlyWhenAllThreeFilesAreWritten_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("menu.xml") << "tmp/menu.xml";
        QTest::newRow("settings_config.xml") << "tmp/settings_config.xml";
        QTest::newRow("custom_app_file.xml") << "tmp/custom_app_file.xml";
    }
    void savedOnlyWhenAllThreeFilesAreWritten()
    {
        QFETCH(QString, blocked);
        TestMenu menu;
        // After a first write all three files exist, and the unchecked Backup makes the editor
        // unsaved again.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        MenuRow::setChecked(menu.row(MenuKind::Item, "Backup"), false);
        // A folder where the file should be: it cannot be written.
        QFile::remove(blocked);
        // A directory under the blocked file's name makes that one write fail.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/x")));
        StderrCapture err;
        QVERIFY(!menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(err.take().startsWith("Error: Cannot write file"));
        // One failed file of the three keeps the editor unsaved.
        QVERIFY(!menu.isSaved());
    }
};

VC_TEST_MAIN(TestGorvidMenu)
#include "tst_GorvidMenu.moc"
