// The pictures a menu editor ships: one copy per chosen picture, a free name
// when another picture has the name, a fresh copy when the picture changed or
// the copy was replaced, scaled once, and removal of unused copies that
// touches nothing the store did not make.
#include "IconCopyStore.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QThread>

namespace {

QColor colourAt(const QString& path)
{
    return QImage(path).pixelColor(0, 0);
}

const QString kFolder = QStringLiteral("tmp/icon");

} // namespace

class TestIconCopyStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("home")).removeRecursively();
        QVERIFY(QDir().mkpath(kFolder));
    }

    void sameNameFromTwoFoldersShipsTwice()
    {
        writePicture("home/a/logo.png", {80, 60}, Qt::red);
        writePicture("home/b/logo.png", {80, 60}, Qt::blue);
        IconCopyStore store(kFolder);
        store.setScaleSize({50, 50});
        QCOMPARE(store.ship("home/a/logo.png"), QString("logo.png"));
        QCOMPARE(store.ship("home/b/logo.png"), QString("logo_2.png"));
        QCOMPARE(store.ship("home/a/logo.png"), QString("logo.png"));
        QCOMPARE(QImage(kFolder + "/logo.png").size(), QSize(50, 50));
        QCOMPARE(colourAt(kFolder + "/logo.png"), QColor(Qt::red));
        QCOMPARE(colourAt(kFolder + "/logo_2.png"), QColor(Qt::blue));
    }

    void changedSourceIsCopiedAgain()
    {
        writePicture("home/logo.png", {50, 50}, Qt::red);
        IconCopyStore store(kFolder);
        QCOMPARE(store.ship("home/logo.png"), QString("logo.png"));
        QThread::msleep(20);
        writePicture("home/logo.png", {50, 50}, Qt::green);
        QCOMPARE(store.ship("home/logo.png"), QString("logo.png"));
        QCOMPARE(colourAt(kFolder + "/logo.png"), QColor(Qt::green));
    }

    // An opened package brought a file of the copy's name: that one is the
    // package's, and the chosen picture ships beside it.
    void replacedCopyIsNotTakenForOurs()
    {
        writePicture("home/logo.png", {50, 50}, Qt::red);
        IconCopyStore store(kFolder);
        QCOMPARE(store.ship("home/logo.png"), QString("logo.png"));
        QThread::msleep(20);
        writePicture(kFolder + "/logo.png", {40, 40}, Qt::blue);
        QCOMPARE(store.ship("home/logo.png"), QString("logo_2.png"));
        QCOMPARE(colourAt(kFolder + "/logo.png"), QColor(Qt::blue));
        store.keepOnly({});
        QVERIFY(QFileInfo::exists(kFolder + "/logo.png"));
        QVERIFY(!QFileInfo::exists(kFolder + "/logo_2.png"));
    }

    // Scaled when copied, not at every save: a JPEG is encoded once.
    void scaledOnce()
    {
        writePicture("home/photo.png", {120, 90}, Qt::red);
        IconCopyStore store(kFolder);
        store.setScaleSize({50, 50});
        QCOMPARE(store.ship("home/photo.png"), QString("photo.png"));
        const QDateTime copied = QFileInfo(kFolder + "/photo.png").lastModified();
        QThread::msleep(20);
        QCOMPARE(store.ship("home/photo.png"), QString("photo.png"));
        QCOMPARE(QFileInfo(kFolder + "/photo.png").lastModified(), copied);
    }

    void packagePicturesAreNamedNotCopied()
    {
        writePicture(kFolder + "/own.png", {64, 64}, Qt::red);
        IconCopyStore store(kFolder);
        store.setScaleSize({50, 50});
        QCOMPARE(store.ship(kFolder + "/own.png"), QString("own.png"));
        QCOMPARE(QImage(kFolder + "/own.png").size(), QSize(64, 64));
        QCOMPARE(QDir(kFolder).count(), 3u);
        store.keepOnly({});
        QVERIFY(QFileInfo::exists(kFolder + "/own.png"));
    }

    void onlyRegularFilesAreCopied_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing") << "home/none.png";
        QTest::newRow("folder") << "home";
        QTest::newRow("device") << "/dev/zero";
        QTest::newRow("empty") << "";
    }
    void onlyRegularFilesAreCopied()
    {
        QFETCH(QString, source);
        QDir().mkpath("home");
        IconCopyStore store(kFolder);
        QVERIFY(store.ship(source).isNull());
        QCOMPARE(QDir(kFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void keepOnlyRemovesUnusedOwnCopies()
    {
        writePicture("home/a.png", {50, 50}, Qt::red);
        writePicture("home/b.png", {50, 50}, Qt::red);
        IconCopyStore store(kFolder);
        store.ship("home/a.png");
        store.ship("home/b.png");
        store.keepOnly({"a.png"});
        QVERIFY(QFileInfo::exists(kFolder + "/a.png"));
        QVERIFY(!QFileInfo::exists(kFolder + "/b.png"));
        // Chosen again later, it ships again.
        QCOMPARE(store.ship("home/b.png"), QString("b.png"));
        QVERIFY(QFileInfo::exists(kFolder + "/b.png"));
    }
};

VC_TEST_MAIN(TestIconCopyStore)
#include "tst_IconCopyStore.moc"
