#include "FolderOps.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

class TestFolderOps : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QDir(QStringLiteral("w")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("w/src/sub/deeper")));
        writeFile(QStringLiteral("w/src/a.txt"), "a");
        writeFile(QStringLiteral("w/src/sub/b.txt"), "b");
        writeFile(QStringLiteral("w/src/sub/deeper/c.txt"), "c");
        writeFile(QStringLiteral("w/src/.hidden"), "h");
    }

    void copyFolderCopiesTreeKeepsExistingAndSkipsHidden()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("w/dst")));
        writeFile(QStringLiteral("w/dst/a.txt"), "old");
        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/dst"));
        QCOMPARE(readFile(QStringLiteral("w/dst/a.txt")), QByteArray("old"));
        QCOMPARE(readFile(QStringLiteral("w/dst/sub/b.txt")), QByteArray("b"));
        QCOMPARE(readFile(QStringLiteral("w/dst/sub/deeper/c.txt")), QByteArray("c"));
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/.hidden")));
    }

    void copyFolderOfMissingSourceMakesEmptyTarget()
    {
        copyFolder(QStringLiteral("w/nothere"), QStringLiteral("w/dst"));
        QVERIFY(QDir(QStringLiteral("w/dst")).exists());
        QVERIFY(QDir(QStringLiteral("w/dst")).isEmpty());
    }

    void copyFolderIntoItselfDoesNothing()
    {
        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/src/sub/copy"));
        QVERIFY(!QFile::exists(QStringLiteral("w/src/sub/copy")));
    }

    void copyDirNeedsExistingTarget()
    {
        copyDir(QStringLiteral("w/src"), QStringLiteral("w/none"));
        QVERIFY(!QFile::exists(QStringLiteral("w/none")));
        QVERIFY(QDir().mkdir(QStringLiteral("w/dst")));
        copyDir(QStringLiteral("w/src"), QStringLiteral("w/dst"));
        QCOMPARE(readFile(QStringLiteral("w/dst/sub/deeper/c.txt")), QByteArray("c"));
    }

    void removeDirRemovesEverythingHiddenToo()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("w/empty")));
        removeDir(QStringLiteral("w/empty"));
        QVERIFY(!QFile::exists(QStringLiteral("w/empty")));
        removeDir(QStringLiteral("w/src"));
        QVERIFY(!QFile::exists(QStringLiteral("w/src")));
        removeDir(QStringLiteral("w/missing")); // no error
    }

    void linksAreNeverFollowed()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("w/outside")));
        writeFile(QStringLiteral("w/outside/secret.txt"), "secret");
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/src/link")));
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absoluteFilePath(QStringLiteral("secret.txt")),
                            QStringLiteral("w/src/filelink.txt")));

        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/dst"));
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/link/secret.txt")));
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/filelink.txt")));

        removeDir(QStringLiteral("w/src"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("w/src")));
        QCOMPARE(readFile(QStringLiteral("w/outside/secret.txt")), QByteArray("secret"));

        // A link given as the folder itself is removed as a link.
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/top")));
        removeDir(QStringLiteral("w/top"));
        QVERIFY(!QFileInfo(QStringLiteral("w/top")).isSymLink());
        QCOMPARE(readFile(QStringLiteral("w/outside/secret.txt")), QByteArray("secret"));
    }
};

VC_TEST_MAIN(TestFolderOps)
#include "tst_FolderOps.moc"
