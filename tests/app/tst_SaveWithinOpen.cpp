// Saving through the main window with the real archiver never writes a
// package that File > Open would refuse: a working tree past what an Open
// unpacks (in bytes or in files) is refused before anything is packed, with
// the limit in the message; the previous cust file stays as it was and the
// edited pages stay unsaved. A row is a product and the bound it passes.
#include "AppGlobals.h"
#include "CustPackage.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "OpenPackageFixture.h"
#include "ProductEdits.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WindowUnderTest.h"

#include <QDir>
#include <QFile>

namespace {

const QString kBeyondOpen = QStringLiteral(
    "Error : The CUST file would be too large to open again: it may unpack to at most 256 MB in "
    "20000 files. It was not saved.");

// Files of bytes each that take no room on the disk: read, they are zeros.
bool makeSparseFiles(const QString& folder, int count, qint64 bytes)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/imported%1.apk").arg(i));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
            return false;
    }
    return true;
}

} // namespace

class TestSaveWithinOpen : public QObject, private WindowUnderTest
{
    Q_OBJECT

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    void saveRefusesWhatOpenWouldRefuse_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("files");
        QTest::addColumn<qint64>("bytes"); // each
        for (const ProductRun& run : productRuns())
            QTest::addRow("%s, two applications of 200 MB", qPrintable(run.name))
                << run.name << 2 << qint64(200e6);
        // With the files the working tree already holds, one too many.
        QTest::newRow("fenzic, 20,000 files")
            << QStringLiteral("fenzic") << int(CustPackage::kMaxEntries) << qint64(0);
    }
    void saveRefusesWhatOpenWouldRefuse()
    {
        QFETCH(QString, product);
        QFETCH(int, files);
        QFETCH(qint64, bytes);
        const ProductRun& run = productRun(product);
        QVERIFY(chooseAndSave(window, run.chooserId));
        const QByteArray saved = readFile(currentCustName);
        QVERIFY(!saved.isEmpty());

        // An edit, and files as large as an import of big applications
        // leaves in the working tree.
        applyEdit(*page(), *prompt, settingEdit(run));
        QVERIFY(!page()->allSaved());
        const QString imports = tmpDir + QStringLiteral("/imports");
        QVERIFY(makeSparseFiles(imports, files, bytes));

        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), kBeyondOpen);
        QCOMPARE(readFile(currentCustName), saved);
        QVERIFY(!page()->allSaved());
        QVERIFY(!QFileInfo::exists(packageTmpDir));

        // Nothing else stood in the way.
        QVERIFY(QDir(imports).removeRecursively());
        QVERIFY(window->save());
        QVERIFY(page()->allSaved());
        QVERIFY(readFile(currentCustName) != saved);
    }
};

VC_TEST_MAIN(TestSaveWithinOpen)
#include "tst_SaveWithinOpen.moc"
