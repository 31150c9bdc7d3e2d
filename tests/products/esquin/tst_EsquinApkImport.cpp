// Applications added to the Esquin menu from APK files: the application and,
// for an APK with a home-screen widget, the widget with the size the user
// gives; a failed import; and, through the page's own dialogs, a package
// saved, packed, unpacked and read back with the application in it.
#include "ApkFixture.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "BusyState.h"
#include "EsquinModuleReset.h"
#include "Esquin_AddThirdPartyAppletDialog.h"
#include "Esquin_AddThirdPartyDialog.h"
#include "Esquin_Menu.h"
#include "Esquin_MenuSetting.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ModalAnswer.h"
#include "ScriptedImportMenu.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestMain.h"
#include "WidgetEsquin.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// The editor with scripted answers in place of its two dialogs.
class ScriptedMenu : public ScriptedImportMenu<Esquin_Menu>
{
public:
    // The context menu's delete on the first row.
    void deleteFirstRow()
    {
        // The row is scrolled into view so its rectangle is on screen, the context request is made
        // at its centre so that row becomes the target, and then delete runs on it.
        QTreeWidgetItem* row = treeWidget()->topLevelItem(0);
        treeWidget()->scrollToItem(row);
        customContextMenuRequested_Slot(treeWidget()->visualItemRect(row).center());
        deleteItem_Slot();
    }

protected:
    // Empty so that no popup blocks the test.
    void showContextMenu(QMenu*) override {}
};

} // namespace

class TestEsquinApkImport : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    // Imported applications and new folders take their pictures from config/.
    void initTestCase() { QVERIFY(installShippedConfig(QStringLiteral("*.png"))); }
    void init()
    {
        // Every import runs the archiver on the chosen APK.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the archiver 7z is missing");
        QVERIFY(resetEsquinModule());
        m_prompt.clear();
    }

    void widgetsGetTheirSize_data()
    {
        // For each row: the APK fixture, the widget size the scripted dialog answers, how many
        // times the size is asked, and the announcements expected on addFinished, formatted as
        // name, package, class and cells.
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QSize>("cells");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("announced");
        const QString app = QStringLiteral("Volume a2dp.Vol a2dp.Vol.main 1x1");
        QTest::newRow("widget 2 by 3") << "apk_launcher_widget.apk" << QSize(2, 3) << 1
                                       << QStringList({app, "Volume_applet a2dp.Vol a2dp.Vol.Widget 2x3"});
        QTest::newRow("widget 5 by 1") << "apk_launcher_widget.apk" << QSize(5, 1) << 1
                                       << QStringList({app, "Volume_applet a2dp.Vol a2dp.Vol.Widget 5x1"});
        // A null QSize stands for no size given: the question is still asked once, but only the
        // application is announced.
        QTest::newRow("size not given") << "apk_launcher_widget.apk" << QSize() << 1 << QStringList({app});
        // An APK without a widget is never asked a size, and its application is announced at 1x1.
        QTest::newRow("no widget")
            << "apk_bare_name.apk" << QSize(2, 2) << 0
            << QStringList({"Volume org.t0t0.androguard.TC org.t0t0.androguard.TC.TCActivity 1x1"});
    }
    void widgetsGetTheirSize()
    {
        QFETCH(QString, apk);
        QFETCH(QSize, cells);
        QFETCH(int, questions);
        QFETCH(QStringList, announced);
        ScriptedMenu menu;
        // The scripted answer to the widget-size question.
        menu.widgetCells = cells;
        QSignalSpy layout(&menu, &MenuEditor::addFinished);
        const int rows = menu.treeWidget()->topLevelItemCount();
        QVERIFY(menu.importApk(QStringLiteral("Volume"), apkFixture(apk.toLatin1().constData())));
        QCOMPARE(menu.sizeQuestions, questions);
        QCOMPARE(announcements(layout), announced);
        // Import must leave the busy state off, whether or not a widget was added.
        QVERIFY(!BusyState::isBusy());

        // The application has its entry whatever became of its widget.
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows + 1);
        // The new entry is inserted as the first top-level row.
        QTreeWidgetItem* row = menu.treeWidget()->topLevelItem(0);
        QCOMPARE(row->text(LabelColumn), QStringLiteral("Volume"));
        QCOMPARE(MenuRow::kind(row), QStringLiteral("thirdApp"));
        // The APK-name column holds the file name with only its last suffix removed, for example
        // "apk_launcher_widget.apk" becomes "apk_launcher_widget".
        QCOMPARE(MenuRow::text(row, ApkNameColumn), QFileInfo(apk).completeBaseName());
        // The APK is copied into tmp/apk under its own file name.
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/") + apk));
        QVERIFY(!menu.isSaved());
    }

    void badApkAddsNothing()
    {
        ScriptedMenu menu;
        menu.widgetCells = QSize(1, 1);
        QSignalSpy layout(&menu, &MenuEditor::addFinished);
        const int rows = menu.treeWidget()->topLevelItemCount();
        // A failed import returns false and leaves nothing behind: no announcement, no size
        // question, no row, no file in tmp/apk, and the menu still saved.
        QVERIFY(!menu.importApk(QStringLiteral("Bad"), apkFixture("apk_no_launcher.apk")));
        QCOMPARE(layout.count(), 0);
        QCOMPARE(menu.sizeQuestions, 0);
        // Exactly one warning is shown, with this text and the dialog's title.
        QCOMPARE(m_prompt.texts(QStringLiteral("warning")),
                 QStringList({"apk not supported or parse error, please contact with us to help resolve this "
                              "problem."}));
        QCOMPARE(m_prompt.shown.first().title, QStringLiteral("Add Third-Party Application"));
        QCOMPARE(menu.treeWidget()->topLevelItemCount(), rows);
        QVERIFY(QDir(QStringLiteral("tmp/apk")).isEmpty());
        QVERIFY(menu.isSaved());
        QVERIFY(!BusyState::isBusy());
    }

    // A deleted application's APK waits in apkTmp: rereading the saved menu
    // brings it back, the next save discards it.
    void deletedApplicationsApk()
    {
        ScriptedMenu menu;
        // Shown at a real size so the row has an on-screen rectangle for the context request.
        menu.resize(800, 480);
        menu.show();
        QVERIFY(menu.importApk(QStringLiteral("Game"), apkFixture("apk_alias.apk")));
        // The menu is written before the deletion so that rereading it can bring the application
        // back.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        QSignalSpy gone(&menu, &MenuEditor::signalDelThirdApp);

        // Deleting moves the APK from tmp/apk to tmp/apkTmp and reports the label once.
        menu.deleteFirstRow();
        QCOMPARE(gone.count(), 1);
        QCOMPARE(gone.first().at(0).toString(), QStringLiteral("Game"));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apkTmp/apk_alias.apk")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apk/apk_alias.apk")));

        // Rereading the saved menu returns the APK to tmp/apk and the row to the top.
        QVERIFY(menu.readFile(QStringLiteral("tmp/menu.xml")));
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_alias.apk")));
        QCOMPARE(menu.treeWidget()->topLevelItem(0)->text(LabelColumn), QStringLiteral("Game"));

        menu.deleteFirstRow();
        // After a second delete and a write without the row, removeApkTmp leaves tmp/apk empty and
        // tmp/apkTmp gone.
        QVERIFY(menu.writeFile(QStringLiteral("tmp/menu.xml")));
        menu.removeApkTmp();
        QVERIFY(QDir(QStringLiteral("tmp/apk")).isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
    }

    // The page's own dialogs, and the package carrying the application.
    void importedApplicationTravelsInThePackage()
    {
        auto page = std::make_unique<WidgetEsquin>();
        page->init();
        // The first save gives the working tree its files before anything is imported.
        QVERIFY(page->saveAll());
        // The cast assumes entry 0 of settings is the menu page.
        auto* menuPage = static_cast<Esquin::Esquin_MenuSetting*>(page->settings.at(0));
        Esquin_Menu* menu = menuPage->menuWidget();
        QSignalSpy toLayout(menuPage, &MenuSetting::menuAddFinished);
        QSignalSpy verdict(menu, &Esquin_Menu::signal_parse_result);

        // The size-dialog answer is registered inside the first answer, so it is armed only after
        // the APK path has been given and Add pressed.
        answerNext<Esquin_AddThirdPartyDialog>([](Esquin_AddThirdPartyDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Add Third Party Application"));
            // The default icon comes from the config/ pictures installed in initTestCase.
            QCOMPARE(d->iconPath(), QStringLiteral("./config/third_party.png"));
            d->setDisplayName(QStringLiteral("Volume"));
            d->setApkPath(apkFixture("apk_launcher_widget.apk"));
            d->addButton()->click();
            // The widget's size is asked once the APK has been read.
            answerNext<Esquin_AddThirdPartyAppletDialog>([](Esquin_AddThirdPartyAppletDialog* s) {
                s->widthEdit()->setText(QStringLiteral("3"));
                s->heightEdit()->setText(QStringLiteral("2"));
                s->addButton()->click();
            });
        });
        QMetaObject::invokeMethod(menu, "addThirdParty_Slot");
        // The import runs the archiver, so the parse result may take up to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(verdict.count(), 1, 20000);
        QVERIFY(verdict.first().at(0).toBool());
        // Two reports reach the layout, the application first and then the applet, whose fourth
        // argument is the 3 by 2 size typed into the dialog.
        QCOMPARE(toLayout.count(), 2);
        QCOMPARE(toLayout.at(1).at(0).toString(), QStringLiteral("Volume_applet"));
        QCOMPARE(toLayout.at(1).at(3).toSize(), QSize(3, 2));
        QVERIFY(!page->allSaved());

        QVERIFY(page->saveAll());
        // Every entry of tmp is packed, the tree is removed and the archive is unpacked in its
        // place, as a package is opened.
        const QStringList entries =
            QDir(QStringLiteral("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(packZip(QStringLiteral("esquincust.zip"), entries, QStringLiteral("tmp")).ok);
        QVERIFY(QDir(QStringLiteral("tmp")).removeRecursively());
        QVERIFY(extractArchive(QStringLiteral("esquincust.zip"), QStringLiteral("tmp")).ok);

        // Cleared so that only the reports from opening are counted.
        toLayout.clear();
        page->openAll();
        // The row is found by its APK name without the extension.
        QTreeWidgetItem* row = MenuRow::findByKey(menu->treeWidget()->invisibleRootItem(), MenuKind::ThirdApp,
                                                  QStringLiteral("apk_launcher_widget"));
        QVERIFY(row);
        QCOMPARE(row->text(LabelColumn), QStringLiteral("Volume"));
        QCOMPARE(MenuRow::text(row, PackageNameColumn), QStringLiteral("a2dp.Vol"));
        QCOMPARE(MenuRow::text(row, ClassNameColumn), QStringLiteral("a2dp.Vol.main"));
        // Opening the package reports the application to the layout again.
        QVERIFY(!toLayout.isEmpty());
        QCOMPARE(toLayout.first().at(0).toString(), QStringLiteral("Volume"));
        // Right after opening the page counts as saved, and saving again keeps the APK in tmp/apk.
        QVERIFY(page->allSaved());
        QVERIFY(page->saveAll());
        QVERIFY(QFile::exists(QStringLiteral("tmp/apk/apk_launcher_widget.apk")));
    }
};

VC_TEST_MAIN(TestEsquinApkImport)
#include "tst_EsquinApkImport.moc"
