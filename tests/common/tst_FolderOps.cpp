#include "FolderOps.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// A chain of folders inside base whose full path is longer than PATH_MAX,
// made relative to one open folder at a time (a path could not name it).
bool makeDeepChain(const QByteArray& base)
{
    int fd = ::open(base.constData(), O_RDONLY | O_DIRECTORY);
    const QByteArray name(200, 'd');
    for (int depth = 0; fd >= 0 && depth * (name.size() + 1) <= PATH_MAX + 400; ++depth) {
        if (::mkdirat(fd, name.constData(), 0755) != 0)
            return false;
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    if (fd < 0)
        return false;
    const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644);
    ::close(fd);
    return file >= 0 && ::close(file) == 0;
}

bool exists(const QByteArray& path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

} // namespace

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
        QVERIFY(removeDir(QStringLiteral("w/empty")));
        QVERIFY(!QFile::exists(QStringLiteral("w/empty")));
        QVERIFY(removeDir(QStringLiteral("w/src")));
        QVERIFY(!QFile::exists(QStringLiteral("w/src")));
        QVERIFY(removeDir(QStringLiteral("w/missing")));
    }

    // Qt's own walk skips names the locale cannot decode and cannot name paths
    // past PATH_MAX; both left an unpacked package that could not be removed.
    // A package may also unpack a folder without rights for its owner.
    void removeDirTakesWhatQtCannotName_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("undecodable file name") << QByteArray("file");
        QTest::newRow("undecodable folder name") << QByteArray("folder");
        QTest::newRow("deeper than PATH_MAX") << QByteArray("deep");
        QTest::newRow("folder without rights") << QByteArray("locked");
    }
    void removeDirTakesWhatQtCannotName()
    {
        QFETCH(QByteArray, kind);
        const QByteArray odd("w/src/sub/\xff\xfe-133");
        if (kind == "file")
            QVERIFY(::close(::open(odd.constData(), O_WRONLY | O_CREAT, 0644)) == 0);
        else if (kind == "folder")
            QVERIFY(::mkdir(odd.constData(), 0755) == 0 &&
                    ::close(::open(odd + "/x", O_WRONLY | O_CREAT, 0644)) == 0);
        else if (kind == "deep")
            QVERIFY(makeDeepChain("w/src/sub"));
        else
            QVERIFY(::chmod("w/src/sub", 0) == 0);
        QVERIFY(removeDir(QStringLiteral("w/src")));
        QVERIFY(!exists("w/src"));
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
