// The folders the program keeps beside its working tree, through the main
// window with the real products and archiver: a link in the place of one
// leads nowhere, so that choosing a product, browsing, saving, opening and
// Undo remove nothing outside them; and where one cannot be made, the box
// names that folder and why. A row is a product (or a folder).
#include "AppGlobals.h"
#include "Archiver.h"
#include "Askel_LayoutWidget.h"
#include "FolderOps.h"
#include "FolderPages.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductEdits.h"
#include "ProductWindow.h"
#include "ScriptedArchivers.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kOutside = QStringLiteral("outside");

// A folder outside the program's, holding what a careless removal through
// a link would take: entries named as the program names its copies.
Snapshot makeOutside()
{
    removeDir(kOutside);
    for (const char* file : {"keep.txt", "self_define_folder/keep.png", "pics/keep.png", "mylayout.xml",
                             "1-0/package", "received"})
        writeFile(kOutside + QLatin1Char('/') + QLatin1String(file), "outside");
    return snapshot(kOutside);
}

bool linkToOutside(const QString& folder)
{
    removeDir(folder);
    return QFile::link(QDir::current().absoluteFilePath(kOutside), folder);
}

bool isOwnFolderOrGone(const QString& folder)
{
    const QFileInfo info(folder);
    return !info.isSymLink() && (info.isDir() || !info.exists());
}

} // namespace

class TestOwnFolders : public QObject, private WindowUnderTest
{
    Q_OBJECT

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    // Askel's custom layout, a file copied through the scratch folder.
    void browseLayout(const QString& file)
    {
        auto* layout = page()->findChild<Askel_LayoutWidget*>();
        QVERIFY(layout);
        layout->customLayoutRadioButton->click();
        prompt->fileNames << file;
        layout->browseButton->click();
    }

private slots:
    void initTestCase()
    {
        needArchiverAndShippedConfig();
        writePicture(QStringLiteral("chosen/pics/p.png"));
        writeFile(QStringLiteral("chosen/mylayout.xml"), "<screen-layout/>");
    }
    void init() { startWindow(); }
    void cleanup()
    {
        stopWindow();
        tmpSavedDir = QStringLiteral("./tmp_saved");
        tmpScratchDir = QStringLiteral("./tmp_new");
        tmpOpenDir = QStringLiteral("./tmp_open");
        packageTmpDir = QStringLiteral("./package_tmp_dir");
        for (const char* folder : {"tmp_saved", "tmp_new", "tmp_open", "package_tmp_dir", "blocker"})
            removeDir(QLatin1String(folder));
    }

    // With ./tmp_new a link to another folder, a picture folder (or Askel's
    // layout file) taken into the package leaves that folder as it was.
    void aLinkAtTheScratchFolderLeadsNowhere_data() { addFolderPageRows(); }
    void aLinkAtTheScratchFolderLeadsNowhere()
    {
        QFETCH(int, id);
        const Snapshot outside = makeOutside();
        QVERIFY(chooseProduct(window, id));
        QVERIFY(linkToOutside(QStringLiteral("tmp_new")));
        prompt->clear();
        folderPage(id).browse(page(), *prompt,
                              QDir::current().absoluteFilePath(QStringLiteral("chosen/pics")));
        if (id == 6)
            browseLayout(QDir::current().absoluteFilePath(QStringLiteral("chosen/mylayout.xml")));
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(differences(snapshot(kOutside), outside), QString());
        QVERIFY(isOwnFolderOrGone(QStringLiteral("tmp_new")));
        const QString copy = folderPage(id).copyNamedAfterFolder
                                 ? QStringLiteral("tmp/pics/p.png")
                                 : QStringLiteral("tmp/self_define_folder/p.png");
        QVERIFY(QFileInfo::exists(copy));
    }

    // With ./tmp_saved a link to another folder, choosing a product, saving,
    // opening and Undo after a failed save leave that folder as it was.
    void aLinkAtTheSavedFolderLeadsNowhere_data() { addProductRows(); }
    void aLinkAtTheSavedFolderLeadsNowhere()
    {
        QFETCH(int, id);
        const Snapshot outside = makeOutside();
        QVERIFY(linkToOutside(QStringLiteral("tmp_saved")));
        QVERIFY(chooseAndSave(window, id));
        QCOMPARE(differences(snapshot(kOutside), outside), QString());
        QVERIFY(isOwnFolderOrGone(QStringLiteral("tmp_saved")));

        QVERIFY(linkToOutside(QStringLiteral("tmp_saved")));
        openCust(window, prompt, currentCustName);
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(differences(snapshot(kOutside), outside), QString());

        // A save that writes no package, then Undo of its tab with the link
        // back: the copy kept for Undo went with the folder, and Undo says so.
        const TabEdit edit = settingEdit(productRun(QString::fromLatin1(kChooserProducts[id]).toLower()));
        QVERIFY(!edit.tab.isEmpty());
        QWidget* tab = tabNamed(*page(), edit.tab);
        QVERIFY(tab);
        applyEdit(*page(), *prompt, edit);
        setArchiverProgram(archiverThatCannotPack());
        QVERIFY(!window->save());
        setArchiverProgram(QString());
        QVERIFY(linkToOutside(QStringLiteral("tmp_saved")));
        prompt->clear();
        page()->tabWidget->setCurrentWidget(tab);
        window->onAction(window->undoAct);
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("has changed since it was written or opened")),
                 qPrintable(boxes.first()));
        QVERIFY(linkToOutside(QStringLiteral("tmp_saved")));
        QVERIFY(window->save());
        QCOMPARE(differences(snapshot(kOutside), outside), QString());
        QVERIFY(isOwnFolderOrGone(QStringLiteral("tmp_saved")));
    }

    // Where a folder of the program's cannot be made (here a file stands
    // where its parent would be), the box names the folder and why, and
    // the work stops with nothing changed.
    void aFolderThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::newRow("tmp_new") << "tmp_new"
                                 << "save"
                                 << "\": The program's folder %1 cannot be made: Not a directory";
        QTest::newRow("package_tmp_dir") << "package_tmp_dir"
                                         << "save"
                                         << "The folder %1, where the package is made, cannot take it: Not a "
                                            "directory. The cust file was not saved.";
        QTest::newRow("tmp_saved")
            << "tmp_saved"
            << "open"
            << "The program's folder %1 cannot take the package: Not a directory. Nothing was opened.";
        QTest::newRow("tmp_open")
            << "tmp_open"
            << "open"
            << "The program's folder %1 cannot take the package: Not a directory. Nothing was opened.";
    }
    void aFolderThatCannotBeMadeIsNamed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, action);
        QFETCH(QString, text);
        writeFile(QStringLiteral("blocker"), "a file where a folder would be");
        const QString blocked = QStringLiteral("blocker/") + folder;
        QString* global = folder == QLatin1String("tmp_new")           ? &tmpScratchDir
                          : folder == QLatin1String("package_tmp_dir") ? &packageTmpDir
                          : folder == QLatin1String("tmp_saved")       ? &tmpSavedDir
                                                                       : &tmpOpenDir;
        const int fenzic = 3;
        if (folder == QLatin1String("tmp_saved"))
            *global = blocked; // taken by the page as it is made
        QVERIFY(chooseAndSave(window, fenzic));
        *global = blocked;
        const Snapshot tree = snapshot(tmpDir);
        const QByteArray package = readFile(currentCustName);
        prompt->clear();
        if (action == QLatin1String("open")) {
            openCust(window, prompt, currentCustName);
        } else {
            folderPage(fenzic).browse(page(), *prompt,
                                      QDir::current().absoluteFilePath(QStringLiteral("chosen/pics")));
            prompt->clear();
            QVERIFY(!window->save());
        }
        const QStringList boxes = prompt->texts(QStringLiteral("warning"));
        QCOMPARE(boxes.size(), 1);
        const QString expected = text.arg(QDir::toNativeSeparators(QFileInfo(blocked).absoluteFilePath()));
        QVERIFY2(boxes.first().contains(expected), qPrintable(boxes.first()));
        QCOMPARE(readFile(currentCustName), package);
        if (action == QLatin1String("open"))
            QCOMPARE(differences(snapshot(tmpDir), tree), QString());
        QCOMPARE(readFile(QStringLiteral("blocker")), QByteArray("a file where a folder would be"));
    }
};

VC_TEST_MAIN(TestOwnFolders)
#include "tst_OwnFolders.moc"
