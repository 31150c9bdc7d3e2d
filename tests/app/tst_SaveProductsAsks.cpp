// Saving each product through the window with the real archiver, as a user
// does: a save asks before it replaces a package the page did not write (the
// second save after choosing the product again, a save after opening another
// package); a Config Setting box counts as an edit, opening a package does
// not, also one that lacks a page's file. A row is a product.
#include "AppGlobals.h"
#include "ConfigTabWidget.h"
#include "CustPackage.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductEdits.h"
#include "SavingWindow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QTabWidget>

class TestSaveProductsAsks : public QObject, private SavingWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Esquin and Fenzic counted a box of the Config Setting tab as an edit;
    // every product with the tab does, and opening a package does not.
    void configSettingChangeCounts_data()
    {
        QTest::addColumn<int>("id");
        for (const SavedProduct& p : savedProducts()) {
            if (p.configTab)
                QTest::addRow("%s", p.name) << p.id;
        }
    }
    void configSettingChangeCounts()
    {
        QFETCH(int, id);
        choose(id);
        QVERIFY(window->save());
        prompt->fileNames << absolute(QLatin1String(product(id).custName));
        window->openFile();
        QVERIFY(page()->allSaved());
        auto* config = qobject_cast<ConfigTabWidget*>(page()->tabWidget->widget(0));
        QVERIFY(config);
        config->box(0)->click();
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks(QMessageBox::Cancel));
        QCOMPARE(window->centralWidget(), page());
    }

    // The page starts from the defaults each time the product is chosen, so
    // a save then would replace the package of the earlier visit.
    void secondSaveAfterChoosingAgainAsks_data()
    {
        QTest::addColumn<int>("id");
        for (const SavedProduct& p : savedProducts())
            QTest::addRow("%s", p.name) << p.id;
    }
    void secondSaveAfterChoosingAgainAsks()
    {
        QFETCH(int, id);
        const QString custName = QLatin1String(product(id).custName);
        choose(id);
        product(id).edit(page());
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
        const QByteArray first = readFile(custName);

        choose(id);
        product(id).edit(page());
        prompt->clear();
        prompt->answers << QMessageBox::No;
        QVERIFY(!window->save());
        const QStringList asked = prompt->texts(QStringLiteral("question"));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith(QDir::current().absoluteFilePath(custName) +
                                          QStringLiteral(" already exists")),
                 qPrintable(asked.first()));
        QCOMPARE(readFile(custName), first);
        QVERIFY(!page()->allSaved());

        // Opened in this visit, it is replaced without a question.
        prompt->answers << QMessageBox::Discard;
        prompt->fileNames << absolute(custName);
        window->openFile();
        product(id).edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
    }

    // Open of the product's file, then Open of another package: the page now
    // holds the other package, so a save to the product's file asks before
    // it replaces that file, by Save and by "Save All" at the question
    // before the next Open alike.
    void saveAfterOpeningAnotherPackageAsks_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("saveAll");
        for (const SavedProduct& p : savedProducts()) {
            QTest::addRow("%s, Save", p.name) << p.id << false;
            QTest::addRow("%s, Save All before an Open", p.name) << p.id << true;
        }
    }
    void saveAfterOpeningAnotherPackageAsks()
    {
        QFETCH(int, id);
        QFETCH(bool, saveAll);
        const QString custName = QLatin1String(product(id).custName);
        // The product's file and another, as its page saves them: saved by
        // the first row of the product and kept for the next.
        const QString kept = QStringLiteral("kept-") + QLatin1String(product(id).name);
        const QString keptOther = kept + QStringLiteral("-other");
        QFile::remove(QStringLiteral("other"));
        choose(id);
        if (QFileInfo::exists(keptOther)) {
            QVERIFY(QFile::copy(kept, custName));
            QVERIFY(QFile::copy(keptOther, QStringLiteral("other")));
        } else {
            product(id).edit(page());
            QVERIFY(window->save());
            product(id).edit(page());
            prompt->fileNames << absolute(QStringLiteral("other"));
            QVERIFY(window->saveAs());
            QVERIFY(QFile::copy(custName, kept));
            QVERIFY(QFile::copy(QStringLiteral("other"), keptOther));
        }
        const QByteArray first = readFile(custName);
        QVERIFY(readFile(QStringLiteral("other")) != first);

        for (const QString& name : {custName, QStringLiteral("other")}) {
            prompt->fileNames << absolute(name);
            window->openFile();
            QVERIFY(page()->allSaved());
        }
        product(id).edit(page());
        prompt->clear();
        if (saveAll) {
            prompt->answers << QMessageBox::Save << QMessageBox::No;
            prompt->fileNames << absolute(custName);
            window->openFile();
            QCOMPARE(prompt->fileNames.size(), 1); // the Open stopped at the question
            prompt->fileNames.clear();
        } else {
            prompt->answers << QMessageBox::No;
            QVERIFY(!window->save());
        }
        const QStringList asked = prompt->texts(QStringLiteral("question"));
        QCOMPARE(asked.size(), saveAll ? 2 : 1);
        QVERIFY2(asked.last().startsWith(QDir::current().absoluteFilePath(custName) +
                                         QStringLiteral(" already exists")),
                 qPrintable(asked.last()));
        QCOMPARE(readFile(custName), first);
        QVERIFY(!page()->allSaved());

        // Replaced once, it is the page's file: the next save asks nothing.
        prompt->answers << QMessageBox::Yes;
        QVERIFY(window->save());
        QVERIFY(readFile(custName) != first);
        product(id).edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("question")).isEmpty());
    }

    // A package without one page's file: the page shows its defaults,
    // which is no edit, also after a package that set that page otherwise.
    void openingAPackageWithoutAPageFileIsNoEdit_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("file");
        QTest::newRow("Halvic") << 0 << "Contacts Setting"
                                << "phonebook_config.xml";
        QTest::newRow("Gorvid, system") << 1 << "System Setting"
                                        << "system_config.xml";
        QTest::newRow("Gorvid, peripheral") << 1 << "Peripheral Setting"
                                            << "peripheral_config.xml";
        QTest::newRow("Esquin") << 2 << "TaskBar Setting"
                                << "taskbar_config.xml";
        QTest::newRow("Fenzic") << 3 << "Screensaver Setting"
                                << "screensaver_config.xml";
        QTest::newRow("Delmor") << 4 << "Language&&keybord"
                                << "language_config.xml";
        QTest::newRow("Corvad") << 5 << "Screensaver Setting"
                                << "screensaver_config.xml";
        QTest::newRow("Askel") << 6 << "Screen Display Setting"
                               << "screen_display.xml";
    }
    void openingAPackageWithoutAPageFileIsNoEdit()
    {
        QFETCH(int, id);
        QFETCH(QString, tab);
        QFETCH(QString, file);
        const QString custName = QLatin1String(product(id).custName);
        choose(id);
        applyEdit(*page(), *prompt, {tab, EditKind::ChangeSetting, {}});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window->save());
        QDir(QStringLiteral("lacking")).removeRecursively();
        copyFolder(tmpDir, QStringLiteral("lacking"));
        QVERIFY(QFile::remove(QStringLiteral("lacking/") + file));
        QCOMPARE(
            int(CustPackage::pack(QStringLiteral("lacking"), packageTmpDir, QStringLiteral("packageB"), false)
                    .status),
            int(CustPackage::PackStatus::Ok));

        for (const QString& package : {custName, QStringLiteral("packageB")}) {
            prompt->clear();
            prompt->fileNames << absolute(package);
            window->openFile();
            QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList());
            QVERIFY2(page()->allSaved(), qPrintable(package));
        }
        QVERIFY(!backToTopAsks(QMessageBox::Cancel));
    }
};

VC_TEST_MAIN(TestSaveProductsAsks)
#include "tst_SaveProductsAsks.moc"
