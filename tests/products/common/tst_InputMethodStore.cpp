/*
 * Exercises InputMethodStore's file handling on a scratch tree: adding an APK from a path, parking
 * stored files and bringing them back, dropping parked ones, and refusing names that resolve
 * outside the store folder. writeBytes creates parent folders and writes a file. readAll reads a
 * file back and returns empty bytes when the file cannot be opened. Before each test, init wipes
 * tmpDir and a sibling "outside" folder and recreates the store folder, so no file left by one
 * test reaches the next.
 */
#include "AppGlobals.h"
#include "InputMethodStore.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

namespace {
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY failing here only returns from this helper; the calling test carries on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestInputMethodStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        QDir(QStringLiteral("outside")).removeRecursively();
        QVERIFY(QDir().mkpath(InputMethodStore::folder()));
    }

    void parkedApksComeBackWithoutReplacingNewOnes()
    {
        // a.apk is parked with old content and then written anew. After unpark the new bytes must
        // survive, b.apk (with no newer copy) must come back, and the parking place must be gone.
        writeBytes(InputMethodStore::pathOf(QStringLiteral("a.apk")), "old a");
        writeBytes(InputMethodStore::pathOf(QStringLiteral("b.apk")), "b");
        QVERIFY(InputMethodStore::park(QStringLiteral("a.apk")));
        QVERIFY(InputMethodStore::park(QStringLiteral("b.apk")));
        // Parked files no longer count among files().
        QCOMPARE(InputMethodStore::files(), QStringList());
        writeBytes(InputMethodStore::pathOf(QStringLiteral("a.apk")), "new a");
        InputMethodStore::unpark();
        QCOMPARE(readAll(InputMethodStore::pathOf(QStringLiteral("a.apk"))), QByteArray("new a"));
        QCOMPARE(readAll(InputMethodStore::pathOf(QStringLiteral("b.apk"))), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(InputMethodStore::parking()));
    }

    void dropParkedDeletesForGood()
    {
        writeBytes(InputMethodStore::pathOf(QStringLiteral("a.apk")), "a");
        QVERIFY(InputMethodStore::park(QStringLiteral("a.apk")));
        // Dropping before unpark leaves nothing to restore.
        InputMethodStore::dropParked();
        InputMethodStore::unpark();
        QVERIFY(InputMethodStore::files().isEmpty());
    }

    void namesOutsideTheTreeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        // Three ways a name can escape the store: a relative climb, an absolute path into the
        // outside folder, and a bare "..".
        QTest::newRow("parent") << "../../outside/victim.apk";
        QTest::newRow("absolute")
            << QDir(QStringLiteral("outside")).absoluteFilePath(QStringLiteral("victim.apk"));
        QTest::newRow("dot dot") << "..";
    }
    void namesOutsideTheTreeAreRefused()
    {
        QFETCH(QString, name);
        writeBytes(QStringLiteral("outside/victim.apk"), "victim");
        QVERIFY(!InputMethodStore::park(name));
        QVERIFY(!InputMethodStore::remove(name));
        QVERIFY(!InputMethodStore::add(QStringLiteral("outside/victim.apk"), name));
        // The victim must keep its bytes after park, remove and add have all been refused.
        QCOMPARE(readAll(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
    }

    // The second add overwrites an existing x.apk. The third passes the stored file as its own
    // source, and its content must still be there afterwards.
    void addReplacesButNeverDeletesItsOwnSource()
    {
        writeBytes(QStringLiteral("outside/x.apk"), "x");
        QVERIFY(InputMethodStore::add(QStringLiteral("outside/x.apk"), QStringLiteral("x.apk")));
        writeBytes(QStringLiteral("outside/x.apk"), "newer");
        QVERIFY(InputMethodStore::add(QStringLiteral("outside/x.apk"), QStringLiteral("x.apk")));
        QCOMPARE(readAll(InputMethodStore::pathOf(QStringLiteral("x.apk"))), QByteArray("newer"));
        QVERIFY(InputMethodStore::add(InputMethodStore::pathOf(QStringLiteral("x.apk")),
                                      QStringLiteral("x.apk")));
        QCOMPARE(readAll(InputMethodStore::pathOf(QStringLiteral("x.apk"))), QByteArray("newer"));
    }
};

VC_TEST_MAIN(TestInputMethodStore)
#include "tst_InputMethodStore.moc"
