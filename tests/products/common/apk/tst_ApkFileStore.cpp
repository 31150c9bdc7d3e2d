// The APK files of further applications in the working tree: storing an
// imported file without losing another, parking and bringing back, and names
// that would leave the tree.
#include "AppGlobals.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "ThirdAppStore.h"

#include <QDir>
#include <QFile>

namespace {


QStringList filesIn(const QString& folder)
{
    // Files only, hidden ones included, sorted by name so the comparisons are order-stable; the
    // folders under tmp are not listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
} // namespace

class TestApkFileStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts with an empty tmp/apk, no tmp/apkTmp, and no chosen or outside folder.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QDir(QStringLiteral("chosen")).removeRecursively();
        QDir(QStringLiteral("outside")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp/apk")));
    }

    void names_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("storedAs");
        // The entry name drops every lower-case ".apk" wherever it occurs, for example
        // "my.apkfoo.apk" becomes "myfoo". The stored file is the entry name plus ".apk". Upper
        // case is not matched, so "A.APK" is stored as "A.APK.apk".
        QTest::newRow("plain") << "a.apk"
                               << "a"
                               << "a.apk";
        QTest::newRow("twice") << "a.apk.apk"
                               << "a"
                               << "a.apk";
        QTest::newRow("inside") << "my.apkfoo.apk"
                                << "myfoo"
                                << "myfoo.apk";
        QTest::newRow("capitals stay") << "A.APK"
                                       << "A.APK"
                                       << "A.APK.apk";
    }
    // The stored file is always the one the entry name stands for, so the
    // save that follows keeps it.
    void names()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, entry);
        QFETCH(QString, storedAs);
        QCOMPARE(ThirdAppStore::entryNameOf(fileName), entry);
        writeFile(QStringLiteral("chosen/") + fileName, "app");
        QString error;
        const QString stored = ThirdAppStore::store(QStringLiteral("chosen/") + fileName, &error);
        QCOMPARE(stored, storedAs);
        // The round trip from the stored name to the entry name and back must give the same file
        // name.
        QCOMPARE(ThirdAppStore::fileNameOf(ThirdAppStore::entryNameOf(stored)), stored);
        QCOMPARE(readFile(QStringLiteral("tmp/apk/") + stored), QByteArray("app"));
        // Storing copies: the chosen file stays where it was.
        QCOMPARE(readFile(QStringLiteral("chosen/") + fileName), QByteArray("app"));
    }

    void secondApplicationOfTheSameNameGetsItsOwnFile()
    {
        writeFile(QStringLiteral("chosen/one/a.apk"), "first");
        writeFile(QStringLiteral("chosen/two/a.apk"), "second");
        QString error;
        QCOMPARE(ThirdAppStore::store(QStringLiteral("chosen/one/a.apk"), &error), QStringLiteral("a.apk"));
        // Same name, different content: the second file gets the "_2" suffix instead of
        // overwriting the first.
        QCOMPARE(ThirdAppStore::store(QStringLiteral("chosen/two/a.apk"), &error), QStringLiteral("a_2.apk"));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/a.apk")), QByteArray("first"));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/a_2.apk")), QByteArray("second"));
        // The same content again is shared, not copied a third time.
        QCOMPARE(ThirdAppStore::store(QStringLiteral("chosen/two/a.apk"), &error), QStringLiteral("a_2.apk"));
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList({"a.apk", "a_2.apk"}));
    }

    void fileAlreadyInTheTreeIsKept()
    {
        writeFile(QStringLiteral("tmp/apk/a.apk"), "mine");
        QString error;
        // A file already stored under tmp/apk is returned under its own name, neither copied nor
        // rewritten.
        QCOMPARE(ThirdAppStore::store(QStringLiteral("tmp/apk/a.apk"), &error), QStringLiteral("a.apk"));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/a.apk")), QByteArray("mine"));
        QCOMPARE(filesIn(QStringLiteral("tmp/apk")), QStringList{QStringLiteral("a.apk")});
    }

    // A deleted entry's file may come back with an undo: a new import does
    // not take its name.
    void parkedNameIsNotTaken()
    {
        writeFile(QStringLiteral("tmp/apkTmp/a.apk"), "deleted");
        writeFile(QStringLiteral("chosen/a.apk"), "new");
        QString error;
        // The parked file's name counts as taken, so the new import goes to "_2" and the parked
        // content is left intact.
        QCOMPARE(ThirdAppStore::store(QStringLiteral("chosen/a.apk"), &error), QStringLiteral("a_2.apk"));
        QCOMPARE(readFile(QStringLiteral("tmp/apkTmp/a.apk")), QByteArray("deleted"));
    }

    void refusals()
    {
        QString error;
        // A missing source is refused with a message in error.
        QVERIFY(ThirdAppStore::store(QStringLiteral("chosen/missing.apk"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(QDir().mkpath(QStringLiteral("chosen/folder.apk")));
        // A directory is refused even when its name ends in ".apk".
        QVERIFY(ThirdAppStore::store(QStringLiteral("chosen/folder.apk"), &error).isEmpty());
        writeFile(QStringLiteral("chosen/.apk"), "x");
        // A file named only ".apk" is refused.
        QVERIFY(ThirdAppStore::store(QStringLiteral("chosen/.apk"), &error).isEmpty());
        // None of the refusals leaves a file behind.
        QVERIFY(filesIn(QStringLiteral("tmp/apk")).isEmpty());
    }

    void parkAndRestore()
    {
        writeFile(QStringLiteral("tmp/apk/a.apk"), "a");
        // Parking moves the file from tmp/apk to tmp/apkTmp; restoring moves it back.
        QVERIFY(ThirdAppStore::park(QStringLiteral("a.apk")));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apk/a.apk")));
        QCOMPARE(readFile(QStringLiteral("tmp/apkTmp/a.apk")), QByteArray("a"));
        QVERIFY(ThirdAppStore::restore(QStringLiteral("a.apk")));
        QCOMPARE(readFile(QStringLiteral("tmp/apk/a.apk")), QByteArray("a"));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apkTmp/a.apk")));
        // Nothing parked: nothing moves, and a file that is there counts.
        QVERIFY(ThirdAppStore::restore(QStringLiteral("a.apk")));
        // The name is in neither folder, so both restore and park fail.
        QVERIFY(!ThirdAppStore::restore(QStringLiteral("b.apk")));
        QVERIFY(!ThirdAppStore::park(QStringLiteral("b.apk")));
        ThirdAppStore::removeParked();
        // removeParked deletes the whole tmp/apkTmp folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("tmp/apkTmp")));
    }

    void parkReplacesAnOlderParkedFile()
    {
        writeFile(QStringLiteral("tmp/apkTmp/a.apk"), "old");
        writeFile(QStringLiteral("tmp/apk/a.apk"), "new");
        // An older parked file of the same name is overwritten by the newer one.
        QVERIFY(ThirdAppStore::park(QStringLiteral("a.apk")));
        QCOMPARE(readFile(QStringLiteral("tmp/apkTmp/a.apk")), QByteArray("new"));
        QVERIFY(!QFile::exists(QStringLiteral("tmp/apk/a.apk")));
    }

    void namesLeavingTheTreeTouchNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Each row names a path outside tmp/apk: through "..", as an absolute path, as ".." alone,
        // and with backslash separators.
        QTest::newRow("parent") << "../../outside/victim.apk";
        QTest::newRow("absolute") << QDir::currentPath() + "/outside/victim.apk";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("backslash") << "..\\..\\outside\\victim.apk";
    }
    void namesLeavingTheTreeTouchNothing()
    {
        QFETCH(QString, name);
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        // A marker file in the park folder shows that nothing is added to it or taken from it.
        writeFile(QStringLiteral("tmp/apkTmp/x"), "x");
        QVERIFY(!ThirdAppStore::park(name));
        QVERIFY(!ThirdAppStore::restore(name));
        // Neither park nor restore may move or change the file outside the tree.
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        QCOMPARE(filesIn(QStringLiteral("tmp/apkTmp")), QStringList{QStringLiteral("x")});
    }
};

VC_TEST_MAIN(TestApkFileStore)
#include "tst_ApkFileStore.moc"
