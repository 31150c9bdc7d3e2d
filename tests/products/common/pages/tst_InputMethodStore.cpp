/*
 * Checks InputMethodStore, which keeps APKs by bare file name under folder(). park moves a stored
 * file to parking() and unpark moves parked files back. dropParked deletes parked files, add
 * copies a source in under a name, and remove deletes a stored file. Each call that takes a name
 * must refuse names that resolve outside the store and leave such files unchanged.
 */
#include "AppGlobals.h"
#include "InputMethodStore.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

class TestInputMethodStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Both trees are emptied before each test so that files left by one test cannot satisfy
        // another's checks.
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("outside")).removeRecursively();
        QVERIFY(QDir().mkpath(InputMethodStore::folder()));
    }

    // A file stored again after parking wins over its parked copy: "new a" stays, the parked b
    // comes back, and unpark removes the parking folder.
    void parkedApksComeBackWithoutReplacingNewOnes()
    {
        writeFile(InputMethodStore::pathOf(QStringLiteral("a.apk")), "old a");
        writeFile(InputMethodStore::pathOf(QStringLiteral("b.apk")), "b");
        QVERIFY(InputMethodStore::park(QStringLiteral("a.apk")));
        QVERIFY(InputMethodStore::park(QStringLiteral("b.apk")));
        // files() lists the store folder only, so parked files are not in it.
        QCOMPARE(InputMethodStore::files(), QStringList());
        writeFile(InputMethodStore::pathOf(QStringLiteral("a.apk")), "new a");
        InputMethodStore::unpark();
        QCOMPARE(readFile(InputMethodStore::pathOf(QStringLiteral("a.apk"))), QByteArray("new a"));
        QCOMPARE(readFile(InputMethodStore::pathOf(QStringLiteral("b.apk"))), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(InputMethodStore::parking()));
    }

    void dropParkedDeletesForGood()
    {
        writeFile(InputMethodStore::pathOf(QStringLiteral("a.apk")), "a");
        QVERIFY(InputMethodStore::park(QStringLiteral("a.apk")));
        // After dropParked, unpark has nothing to restore.
        InputMethodStore::dropParked();
        InputMethodStore::unpark();
        QVERIFY(InputMethodStore::files().isEmpty());
    }

    // Names that climb out with "..", an absolute path into outside, and ".." alone.
    void namesOutsideTheTreeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../../outside/victim.apk";
        QTest::newRow("absolute")
            << QDir(QStringLiteral("outside")).absoluteFilePath(QStringLiteral("victim.apk"));
        QTest::newRow("dot dot") << "..";
    }
    void namesOutsideTheTreeAreRefused()
    {
        QFETCH(QString, name);
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        QVERIFY(!InputMethodStore::park(name));
        QVERIFY(!InputMethodStore::remove(name));
        // Here the name is the destination, so add must refuse it even with a source file that
        // exists.
        QVERIFY(!InputMethodStore::add(QStringLiteral("outside/victim.apk"), name));
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
    }

    // add overwrites an existing copy with the newer source. Adding the stored file onto itself
    // must keep its content rather than lose it.
    void addReplacesButNeverDeletesItsOwnSource()
    {
        writeFile(QStringLiteral("outside/x.apk"), "x");
        QVERIFY(InputMethodStore::add(QStringLiteral("outside/x.apk"), QStringLiteral("x.apk")));
        writeFile(QStringLiteral("outside/x.apk"), "newer");
        QVERIFY(InputMethodStore::add(QStringLiteral("outside/x.apk"), QStringLiteral("x.apk")));
        QCOMPARE(readFile(InputMethodStore::pathOf(QStringLiteral("x.apk"))), QByteArray("newer"));
        QVERIFY(InputMethodStore::add(InputMethodStore::pathOf(QStringLiteral("x.apk")),
                                      QStringLiteral("x.apk")));
        QCOMPARE(readFile(InputMethodStore::pathOf(QStringLiteral("x.apk"))), QByteArray("newer"));
    }
};

VC_TEST_MAIN(TestInputMethodStore)
#include "tst_InputMethodStore.moc"
