// Undo after a failed save puts back the package the page came of, and no
// other: what it keeps is what File > Open unpacked or what a save packed,
// whatever writes the user's file meanwhile, through the main window with the
// real archiver. A row is a product.
#include "AppGlobals.h"
#include "Archiver.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductEdits.h"
#include "ScriptedArchivers.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "ShownValues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

namespace {

// An archiver that, once, right after it has unpacked, replaces the file at
// $SWAP_TO with the one at $SWAP_FROM: another program saving to the file a
// user is opening.
QString archiverThatSwapsAfterUnpacking()
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("swaps.sh"));
    writeFile(path, "#!/bin/sh\n"
                    "7z \"$@\"; status=$?\n"
                    "if [ \"$1\" = x ] && [ ! -e \"$SWAP_DONE\" ]; then cp \"$SWAP_FROM\" \"$SWAP_TO\" && : "
                    "> \"$SWAP_DONE\"; fi\n"
                    "exit $status\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestUndoKeepsItsPackage : public QObject, private WindowUnderTest
{
    Q_OBJECT

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init()
    {
        setArchiverProgram(QString());
        for (const char* file : {"swapped", "opened.cust", "other.cust"})
            QFile::remove(QLatin1String(file));
        startWindow();
    }
    void cleanup()
    {
        setArchiverProgram(QString());
        stopWindow();
    }

    // The file being opened is replaced by another package right after it
    // was unpacked; after a failed save, Undo shows the package opened.
    void undoPutsBackThePackageOpened_data()
    {
        QTest::addColumn<QString>("product");
        for (const ProductRun& run : productRuns())
            QTest::newRow(qPrintable(run.name)) << run.name;
    }
    void undoPutsBackThePackageOpened()
    {
        QFETCH(QString, product);
        const ProductRun& run = productRun(product);
        const TabEdit edit = settingEdit(run);
        QVERIFY(!edit.tab.isEmpty());

        // Two packages that differ on one tab: the defaults, and an edit.
        QVERIFY(chooseAndSave(window, run.chooserId));
        QVERIFY(QFile::copy(currentCustName, QStringLiteral("opened.cust")));
        applyEdit(*page(), *prompt, edit);
        QVERIFY(window->save());
        QVERIFY(QFile::copy(currentCustName, QStringLiteral("other.cust")));

        qputenv("SWAP_FROM", QDir::current().absoluteFilePath(QStringLiteral("other.cust")).toLocal8Bit());
        qputenv("SWAP_TO", QDir::current().absoluteFilePath(QStringLiteral("opened.cust")).toLocal8Bit());
        qputenv("SWAP_DONE", QDir::current().absoluteFilePath(QStringLiteral("swapped")).toLocal8Bit());
        setArchiverProgram(archiverThatSwapsAfterUnpacking());
        openCust(window, prompt, QStringLiteral("opened.cust"));
        QVERIFY(QFileInfo::exists(QStringLiteral("swapped")));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QWidget* tab = tabNamed(*page(), edit.tab);
        QVERIFY(tab);
        page()->tabWidget->setCurrentWidget(tab);
        const QStringList opened = shownValues(tab);

        applyEdit(*page(), *prompt, edit);
        QVERIFY(shownValues(tab) != opened);
        setArchiverProgram(archiverThatCannotPack());
        prompt->answers << QMessageBox::Yes; // the product's own file holds the other package
        QVERIFY(!window->save());

        prompt->clear();
        page()->tabWidget->setCurrentWidget(tab);
        window->onAction(window->undoAct);
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(shownValues(tab), opened);
        QVERIFY(page()->allSaved());
    }
};

VC_TEST_MAIN(TestUndoKeepsItsPackage)
#include "tst_UndoKeepsItsPackage.moc"
