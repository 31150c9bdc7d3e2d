// The pictures in the packages each product saves through the window with
// the real archiver: pictures no choice uses leave the package, so that a
// package over the limit can be saved again; opening a package over the
// limit says so; a picture folder, or Askel's background picture, moved away
// after it was copied ships as copied. A row is a product.
#include "AppGlobals.h"
#include "Askel_ScreenDisplayWidget.h"
#include "CustPackage.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "SavingWindow.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFileInfo>

class TestSaveProductsPictures : public QObject, private SavingWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init() { startWindow(); }
    void cleanup() { stopWindow(); }

    // Pictures that no choice shows any more leave the working tree, and the
    // package that was too large can then be saved.
    // Askel's folder beside its background picture; Corvad's folder alone.
    void unusedPicturesLeaveThePackage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<qint64>("folderBytes");
        QTest::addColumn<qint64>("backgroundBytes"); // 0: none
        for (bool emptied : {false, true}) {
            const char* how = emptied ? "emptied folder field" : "no screen saver";
            QTest::addRow("Corvad, %s", how) << 5 << emptied << qint64(5200000) << qint64(0);
            QTest::addRow("Askel, %s", how) << 6 << emptied << qint64(3000000) << qint64(2600000);
        }
    }
    void unusedPicturesLeaveThePackage()
    {
        QFETCH(int, id);
        QFETCH(bool, emptied);
        QFETCH(qint64, folderBytes);
        QFETCH(qint64, backgroundBytes);
        const SavedProduct& p = product(id);
        choose(id);
        choosePictures(p, folderBytes, backgroundBytes);
        QVERIFY(!window->save());
        QCOMPARE(prompt->lastText(), kTooLarge);
        QVERIFY(QFileInfo::exists(p.pictures.copy + QStringLiteral("/noise.png")));

        p.pictures.drop(page(), emptied);
        QVERIFY(window->save());
        QVERIFY(!QFileInfo::exists(p.pictures.copy));
        QVERIFY(page()->allSaved());
        QVERIFY(QFileInfo(QLatin1String(p.custName)).size() < backgroundBytes + 1000000);
    }

    void openingAPackageOverTheLimitSaysSo_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("over");
        for (int id : {5, 6}) {
            QTest::addRow("%s, over the limit", product(id).name) << id << true;
            QTest::addRow("%s, within it", product(id).name) << id << false;
        }
    }
    void openingAPackageOverTheLimitSaysSo()
    {
        QFETCH(int, id);
        QFETCH(bool, over);
        choose(id);
        const QString custName = QLatin1String(product(id).custName);
        // A package another copy of the program (or a hand) made too large.
        if (over)
            makeNoiseFolder(tmpDir + QStringLiteral("/webfile"), 5300000);
        QCOMPARE(int(CustPackage::pack(tmpDir, packageTmpDir, QStringLiteral("big"), false).status),
                 int(CustPackage::PackStatus::Ok));
        prompt->clear();
        prompt->fileNames << absolute(QStringLiteral("big"));
        window->openFile();
        QVERIFY(QFileInfo::exists(tmpDir + QStringLiteral("/menu.xml")));
        const QStringList said = prompt->texts(QStringLiteral("question"));
        QCOMPARE(said.size(), over ? 1 : 0);
        if (over)
            QVERIFY2(said.first().contains(QStringLiteral("larger than 5M")), qPrintable(said.first()));
        QVERIFY(page()->allSaved());
        QVERIFY(!QFileInfo::exists(custName));
    }

    // The copy in the working tree is what ships once the folder it came
    // from has moved away.
    void movedPictureFolderKeepsItsCopy_data()
    {
        QTest::addColumn<int>("id");
        for (const SavedProduct& p : savedProducts()) {
            if (p.pictures.choose)
                QTest::addRow("%s", p.name) << p.id;
        }
    }
    void movedPictureFolderKeepsItsCopy()
    {
        QFETCH(int, id);
        const SavedProduct& p = product(id);
        choose(id);
        const QByteArray picture = writePicture(QStringLiteral("user/pics/p.png"));
        p.pictures.choose(page(), *prompt, absolute(QStringLiteral("user/pics")));
        QVERIFY(window->save());
        QVERIFY(QDir().rename(QStringLiteral("user/pics"), QStringLiteral("user/moved")));
        p.edit(page());
        prompt->clear();
        QVERIFY(window->save());
        QVERIFY(prompt->texts(QStringLiteral("warning")).isEmpty());
        QVERIFY(page()->allSaved());

        // What the package holds.
        choose(id);
        prompt->fileNames << absolute(QLatin1String(p.custName));
        window->openFile();
        QCOMPARE(readFile(p.pictures.copy + QStringLiteral("/p.png")), picture);
    }

    // Askel's background picture, likewise.
    void movedAskelPictureKeepsItsCopy()
    {
        choose(6);
        const QByteArray background = writePicture(QStringLiteral("user/bg.png"));
        browseAskelBackground(QStringLiteral("user/bg.png"));
        auto* display = child<Askel_ScreenDisplayWidget>(page());
        QVERIFY(window->save());
        const QString copy = display->pictureCopy();
        QVERIFY(!copy.isEmpty());
        QVERIFY(QFile::rename(QStringLiteral("user/bg.png"), QStringLiteral("user/moved.png")));
        product(6).edit(page());
        QVERIFY(window->save());
        QCOMPARE(display->pictureCopy(), copy);
        QCOMPARE(readFile(tmpDir + QLatin1Char('/') + copy), background);
    }
};

VC_TEST_MAIN(TestSaveProductsPictures)
#include "tst_SaveProductsPictures.moc"
