// Saving each product through the window with the real archiver, as a user
// does: a refused or failed save leaves every edited page unsaved, and Undo
// takes a tab back to the last package written, also after a package of
// thousands of folders; a page that refuses names itself; a language file
// that does not exist stops the save with a message naming the page and the
// file; Undo of an unticked menu entry puts its icons back where they stood.
// A row is a product (and a way of failing).
#include "AppGlobals.h"
#include "Archiver.h"
#include "Askel_ScreenDisplayWidget.h"
#include "HomeScreenGrid.h"
#include "HomeScreenIcon.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "MaintenanceWidget.h"
#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "ProductEdits.h"
#include "SavingWindow.h"
#include "ScriptedArchivers.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "ShippedConfig.h"
#include "ShownValues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "TreeClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// A row per product whose archiver fails, and a row per product whose
// package may be too large.
void addFailureRows()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("failure");
    for (const SavedProduct& p : savedProducts())
        QTest::addRow("%s, archiver fails", p.name) << p.id << QStringLiteral("archiver");
    QTest::addRow("Corvad, package too large") << 5 << QStringLiteral("too large");
    QTest::addRow("Askel, package too large") << 6 << QStringLiteral("too large");
}

} // namespace

class TestSaveProducts : public QObject, private SavingWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Every page marks itself saved as it writes its file; the edits are
    // saved only once a cust file holds them.
    void refusedSaveLeavesEditsUnsaved_data() { addFailureRows(); }
    void refusedSaveLeavesEditsUnsaved()
    {
        QFETCH(int, id);
        QFETCH(QString, failure);
        choose(id);
        product(id).edit(page());
        QVERIFY(!page()->allSaved());
        const QString noise = tmpDir + QStringLiteral("/wallpaper/noise.png");
        if (failure == QLatin1String("archiver"))
            setArchiverProgram(QStringLiteral("/nonexistent/7z"));
        else
            makeNoiseFolder(QFileInfo(noise).path(), 5300000);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(),
                 failure == QLatin1String("archiver")
                     ? QStringLiteral("Error : Generate CUST zip file error, tool may damaged!")
                     : kTooLarge);
        QVERIFY(!QFileInfo::exists(QLatin1String(product(id).custName)));
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), page());

        // Once the package can be written the edits are saved.
        setArchiverProgram(QString());
        QFile::remove(noise);
        QVERIFY(window->save());
        QVERIFY(page()->allSaved());
        QVERIFY(!backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), window->topMenuManager->topWidget());
    }

    // Delmor: a page that refuses (the same setting twice in the widget
    // order) stops the save, with one message naming the page and why; Undo
    // there brings that page back, but the page edited beside it still asks.
    void pageThatRefusesLeavesTheOthersUnsaved()
    {
        choose(4);
        product(4).edit(page());
        Setting* other = page()->settings.last();
        child<QComboBox>(page(), "orderBox0")->setCurrentIndex(1);
        QCOMPARE(child<QComboBox>(page(), "orderBox1")->currentIndex(), 1);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{kSaveError +
                             QStringLiteral("\nPage \"Other Setting\": items should not be "
                                            "duplicate, change will not effect, please corrent it.")});
        QCOMPARE(prompt->shown.size(), 1);
        QVERIFY(!QFileInfo::exists(QStringLiteral("delmorcust")));
        selectTabOf(other);
        window->onAction(window->undoAct);
        QVERIFY(other->isSaved());
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
    }

    // A save that wrote no package left its edits in the working tree;
    // Undo still takes the tab back to the last package written, so that
    // the user can get back under the size limit, and the page is saved.
    void undoAfterAFailedSaveShowsTheLastPackage_data() { addFailureRows(); }
    void undoAfterAFailedSaveShowsTheLastPackage()
    {
        QFETCH(int, id);
        QFETCH(QString, failure);
        const SavedProduct& p = product(id);
        const bool tooLarge = failure == QLatin1String("too large");
        choose(id);
        QVERIFY(window->save());
        const QByteArray first = readFile(QLatin1String(p.custName));
        QHash<Setting*, QStringList> saved;
        for (Setting* s : qAsConst(page()->settings))
            saved.insert(s, shownValues(s->settingWidget));

        if (tooLarge) {
            // Each within what its field takes, together over the limit.
            choosePictures(p, id == 6 ? 3000000 : 5200000, id == 6 ? 2600000 : 0);
        } else {
            product(id).edit(page());
            setArchiverProgram(archiverThatCannotPack());
        }
        Setting* edited = nullptr;
        for (Setting* s : qAsConst(page()->settings)) {
            if (!edited && !s->isSaved())
                edited = s;
        }
        QVERIFY(edited);
        selectTabOf(edited);
        const QStringList editedValues = shownValues(edited->settingWidget);
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), tooLarge ? kTooLarge
                                              : QStringLiteral("Error : Generate CUST zip file error, "
                                                               "tool may damaged!"));
        QVERIFY(!page()->allSaved());

        window->onAction(window->undoAct);
        QVERIFY(edited->isSaved());
        QVERIFY(page()->allSaved());
        const QStringList undone = shownValues(edited->settingWidget);
        QVERIFY(undone != editedValues);
        // A picture's field that the file cannot fill keeps its text.
        if (!tooLarge)
            QCOMPARE(undone, saved.value(edited));

        // The package as it was, within the limit.
        setArchiverProgram(QString());
        QVERIFY(window->save());
        QVERIFY(QFileInfo(QLatin1String(p.custName)).size() < first.size() + 100000);
    }

    // What a save keeps for Undo follows what the pages write, not the size
    // of the tree: after a package of thousands of folders, a failed save
    // keeps one file, and Undo still brings the edited page back.
    void aFailedSaveKeepsOneFileForUndo_data()
    {
        QTest::addColumn<int>("id");
        for (const SavedProduct& p : savedProducts())
            QTest::newRow(p.name) << p.id;
    }
    void aFailedSaveKeepsOneFileForUndo()
    {
        QFETCH(int, id);
        choose(id);
        for (int i = 0; i < 2000; ++i)
            QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/webfile/f%1").arg(i)));
        QVERIFY(window->save());
        product(id).edit(page());
        Setting* edited = nullptr;
        for (Setting* s : qAsConst(page()->settings)) {
            if (!edited && !s->isSaved())
                edited = s;
        }
        QVERIFY(edited);
        setArchiverProgram(archiverThatCannotPack());
        QVERIFY(!window->save());
        int kept = 0;
        QDirIterator it(tmpSavedDir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        for (; it.hasNext(); it.next())
            ++kept;
        QVERIFY2(kept < 10, qPrintable(QString::number(kept)));

        selectTabOf(edited);
        window->onAction(window->undoAct);
        QVERIFY(page()->allSaved());
        QVERIFY(QFileInfo(tmpDir + QStringLiteral("/webfile/f1999")).isDir());
    }

    // Unticking an entry takes its icons off the home screens; the menu's
    // Undo ticks it again and puts them back where they stood. The layout
    // page is then saved again if it was before the untick, and the next
    // save keeps the placement.
    void undoOfUntickPutsTheIconBack_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("layoutEdited"); // the icon placed after the last save
        // Gorvid's phones keep no home screens: its layout page has no tab.
        for (int id : {0, 2, 3, 4}) {
            QTest::addRow("%s", product(id).name) << id << false;
            QTest::addRow("%s, layout edited", product(id).name) << id << true;
        }
    }
    void undoOfUntickPutsTheIconBack()
    {
        QFETCH(int, id);
        QFETCH(bool, layoutEdited);
        choose(id);
        QWidget* layoutTab = tabNamed(*page(), QStringLiteral("Layout Setting"));
        QWidget* menuTab = tabNamed(*page(), QStringLiteral("App Setting"));
        QVERIFY(layoutTab && menuTab);
        auto* grid = layoutTab->findChild<HomeScreenGrid*>();
        QVERIFY(grid);
        const auto placedNames = [grid] {
            QStringList names;
            for (HomeScreenIcon* icon : grid->icons())
                names << icon->matchText();
            return names;
        };
        const QStringList before = placedNames();
        if (layoutEdited)
            QVERIFY(window->save());
        applyEdit(*page(), *prompt, {QStringLiteral("Layout Setting"), EditKind::PlaceIcon, {}});
        if (QTest::currentTestFailed())
            return;
        QString name;
        for (const QString& placed : placedNames()) {
            if (!before.contains(placed))
                name = placed;
        }
        QVERIFY(!name.isEmpty());
        // Where the entry's icons stand: screen and place.
        const auto places = [grid, &name] {
            QList<QPair<int, QPoint>> at;
            for (HomeScreenIcon* icon : grid->icons()) {
                if (icon->matchText() == name)
                    at.append({icon->screen(), icon->position()});
            }
            return at;
        };
        if (!layoutEdited)
            QVERIFY(window->save());
        QCOMPARE(page()->allSaved(), !layoutEdited);
        const auto standing = places();
        QVERIFY(!standing.isEmpty());

        page()->tabWidget->setCurrentWidget(menuTab);
        QCoreApplication::processEvents();
        auto* tree = menuTab->findChild<MenuTreeWidget*>();
        const auto entry = [tree, &name] {
            for (QTreeWidgetItem* row : MenuRow::preorder(tree->invisibleRootItem())) {
                if (MenuRow::funcName(row) == name)
                    return row;
            }
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        QVERIFY(entry());
        clickRowCheckBox(tree, entry());
        QVERIFY(!MenuRow::isChecked(entry()));
        QVERIFY(places().isEmpty());
        QVERIFY(!page()->allSaved());

        window->onAction(window->undoAct);
        QVERIFY(MenuRow::isChecked(entry()));
        QCOMPARE(places(), standing);
        QCOMPARE(page()->allSaved(), !layoutEdited);

        // The next save keeps the placement, and so does the package.
        QVERIFY(window->save());
        prompt->clear();
        prompt->fileNames << absolute(QLatin1String(product(id).custName));
        window->openFile();
        QCOMPARE(places(), standing);
        QVERIFY(page()->allSaved());
    }

    // Askel's background: Undo puts the page back to what the package holds,
    // the picture chosen since included, whether it was only chosen or a
    // save refused it; choosing Customized again then shows no picture, and
    // the next save ships none.
    void undoClearsTheChosenBackground_data()
    {
        QTest::addColumn<bool>("refusedSave");
        QTest::newRow("chosen") << false;
        QTest::newRow("refused by a save") << true;
    }
    void undoClearsTheChosenBackground()
    {
        QFETCH(bool, refusedSave);
        choose(6);
        writePicture(QStringLiteral("user/bg.png"));
        auto* display = child<Askel_ScreenDisplayWidget>(page());
        page()->tabWidget->setCurrentIndex(page()->tabWidget->indexOf(display->parentWidget()));
        QVERIFY(page()->tabWidget->currentWidget()->isAncestorOf(display));
        browseAskelBackground(QStringLiteral("user/bg.png"));
        QCOMPARE(display->pictureLineEdit->text(), absolute(QStringLiteral("user/bg.png")));
        if (refusedSave) {
            // Gone before the save: it cannot ship.
            QVERIFY(QFile::remove(QStringLiteral("user/bg.png")));
            QVERIFY(!window->save());
            writePicture(QStringLiteral("user/bg.png"));
        }

        window->onAction(window->undoAct);
        QCOMPARE(display->backgroundComboBox->currentIndex(), 0);
        QCOMPARE(display->pictureLineEdit->text(), QString());
        QVERIFY(!display->pictureLineEdit->isEnabled());
        display->backgroundComboBox->setCurrentIndex(Askel_ScreenDisplayWidget::CustomizedBackground);
        QCOMPARE(display->pictureLineEdit->text(), QString());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(display->pictureCopy().isEmpty());
        QVERIFY2(readFile(tmpDir + QStringLiteral("/screen_display.xml")).contains("<picture></picture>"),
                 readFile(tmpDir + QStringLiteral("/screen_display.xml")).constData());
        const QStringList copies = QDir(tmpDir).entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY2(copies.isEmpty(), qPrintable(copies.join(QLatin1Char(' '))));
    }

    // A user-defined language file that does not exist: the package would
    // name a file it lacks.
    void missingLanguageFileStopsTheSave_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("Halvic") << 0 << QStringLiteral("Language&keybord");
        QTest::newRow("Gorvid") << 1 << QStringLiteral("System Setting");
        QTest::newRow("Esquin") << 2 << QStringLiteral("Language&keybord");
        QTest::newRow("Fenzic") << 3 << QStringLiteral("Language&keybord");
        QTest::newRow("Delmor") << 4 << QStringLiteral("Language&keybord");
    }
    void missingLanguageFileStopsTheSave()
    {
        QFETCH(int, id);
        QFETCH(QString, pageName);
        choose(id);
        const QString missing = chooseMissingLanguageFile();
        QCOMPARE(child<QLineEdit>(page(), "customLanLineEdit")->text(), missing);
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{kSaveError +
                             QStringLiteral("\nPage \"%1\": %2 does not exist").arg(pageName, missing)});
        QVERIFY(!QFileInfo::exists(QLatin1String(product(id).custName)));
        QVERIFY(!page()->allSaved());

        // With the file there the save goes on and the package carries it.
        writeFile(missing, "language");
        QVERIFY(window->save());
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/mine.txt")), QByteArray("language"));
    }

    // Corvad: settings_config.xml names the language file only while the
    // package carries it, that is while the language is enabled; enabled
    // again, the index is as it was.
    void corvadNamesTheLanguageFileOnlyWhenItShips()
    {
        choose(5);
        QVERIFY(window->save());
        const QString index = tmpDir + QStringLiteral("/settings_config.xml");
        const QByteArray enabledIndex = readFile(index);
        const QByteArray named = "<config-file>language_config.xml</config-file>";
        QVERIFY(enabledIndex.contains(named));
        QCheckBox* enable = child<MaintenanceWidget>(page())->enableCheckBox;
        for (bool enabled : {false, true}) {
            enable->click();
            QCOMPARE(enable->isChecked(), enabled);
            QVERIFY(window->save());
            QCOMPARE(packageHolds().contains(QStringLiteral("language_config.xml")), enabled);
            QCOMPARE(readFile(index).contains(named), enabled);
        }
        QCOMPARE(readFile(index), enabledIndex);
    }
};

VC_TEST_MAIN(TestSaveProducts)
#include "tst_SaveProducts.moc"
