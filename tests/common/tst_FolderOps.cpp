/*
 * Tests copying a folder tree, removing one and making the program's own folders. Every test works
 * in the relative folder "w", which init() rebuilds before each slot as a three-level tree under
 * w/src with one dot file. The helpers in the anonymous namespace work through raw POSIX calls, so
 * they can build and check what Qt paths cannot name. Throughout, the tests check that a link is
 * never followed, so nothing the link points to is copied, emptied or removed.
 */
#include "AppGlobals.h"
#include "FolderOps.h"
#include "SaveProblem.h"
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
    // The open folder is the only handle on the chain: each step goes one level deeper relative to
    // it, so no call is ever given a path longer than one name.
    int fd = ::open(base.constData(), O_RDONLY | O_DIRECTORY);
    const QByteArray name(200, 'd');
    // Each level adds 201 bytes (a 200-character name plus a slash); with PATH_MAX at 4096 the
    // loop runs for depths 0 to 22, about 4600 bytes in all, and it stops early once an openat
    // fails.
    for (int depth = 0; fd >= 0 && depth * (name.size() + 1) <= PATH_MAX + 400; ++depth) {
        if (::mkdirat(fd, name.constData(), 0755) != 0)
            return false;
        // The child is opened while its parent is still open, because the name is only meaningful
        // relative to that parent.
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    // A negative descriptor means the first open or the last openat failed.
    if (fd < 0)
        return false;
    // A file at the bottom makes removal delete a file as well as folders past PATH_MAX.
    const int file = ::openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644);
    ::close(fd);
    // Success needs both the create and the close of the file to succeed.
    return file >= 0 && ::close(file) == 0;
}

bool exists(const QByteArray& path)
{
    struct stat info;
    // lstat reports a link itself, even a dangling one, and takes the path as raw bytes.
    return ::lstat(path.constData(), &info) == 0;
}

} // namespace

class TestFolderOps : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls init() before each slot, so this clears whatever an earlier test left.
        QDir(QStringLiteral("w")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("w/src/sub/deeper")));
        writeFile(QStringLiteral("w/src/a.txt"), "a");
        writeFile(QStringLiteral("w/src/sub/b.txt"), "b");
        writeFile(QStringLiteral("w/src/sub/deeper/c.txt"), "c");
        // The dot file lets the copy tests check that hidden names are skipped and the removal
        // tests check that they are removed.
        writeFile(QStringLiteral("w/src/.hidden"), "h");
    }

    void copyFolderCopiesTreeKeepsExistingAndSkipsHidden()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("w/dst")));
        // This file already exists in the target, so the copy must leave its content as "old".
        writeFile(QStringLiteral("w/dst/a.txt"), "old");
        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/dst"));
        QCOMPARE(readFile(QStringLiteral("w/dst/a.txt")), QByteArray("old"));
        QCOMPARE(readFile(QStringLiteral("w/dst/sub/b.txt")), QByteArray("b"));
        QCOMPARE(readFile(QStringLiteral("w/dst/sub/deeper/c.txt")), QByteArray("c"));
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/.hidden")));
    }

    void copyFolderOfMissingSourceMakesEmptyTarget()
    {
        // A source that does not exist still leaves an empty target folder.
        copyFolder(QStringLiteral("w/nothere"), QStringLiteral("w/dst"));
        QVERIFY(QDir(QStringLiteral("w/dst")).exists());
        QVERIFY(QDir(QStringLiteral("w/dst")).isEmpty());
    }

    void copyFolderIntoItselfDoesNothing()
    {
        // The target lies inside the source, so a copy would walk into its own output; nothing is
        // expected to be made.
        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/src/sub/copy"));
        QVERIFY(!QFile::exists(QStringLiteral("w/src/sub/copy")));
    }

    void copyDirNeedsExistingTarget()
    {
        // Unlike copyFolder, copyDir makes no target of its own, so nothing appears here.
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
        // Removing a folder that does not exist still counts as success.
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
        // The name is built as raw bytes and made with POSIX calls, so Qt's name conversion plays
        // no part in making it.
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
        // Each row leaves something under w/src that Qt's own walk cannot reach, and the check
        // uses lstat so a leftover of any kind is seen.
        QVERIFY(removeDir(QStringLiteral("w/src")));
        QVERIFY(!exists("w/src"));
    }

    void linksAreNeverFollowed()
    {
        QVERIFY(QDir().mkpath(QStringLiteral("w/outside")));
        writeFile(QStringLiteral("w/outside/secret.txt"), "secret");
        // The link targets are absolute, so the links resolve the same from any folder.
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/src/link")));
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absoluteFilePath(QStringLiteral("secret.txt")),
                            QStringLiteral("w/src/filelink.txt")));

        copyFolder(QStringLiteral("w/src"), QStringLiteral("w/dst"));
        // Neither the folder link nor the file link is copied, nor anything they lead to.
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/link/secret.txt")));
        QVERIFY(!QFile::exists(QStringLiteral("w/dst/filelink.txt")));

        removeDir(QStringLiteral("w/src"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("w/src")));
        // Removing w/src removed the links themselves, not the file they lead to.
        QCOMPARE(readFile(QStringLiteral("w/outside/secret.txt")), QByteArray("secret"));

        // A link given as the folder itself is removed as a link.
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/top")));
        removeDir(QStringLiteral("w/top"));
        // isSymLink is used because QFileInfo::exists follows the link and would still find
        // w/outside.
        QVERIFY(!QFileInfo(QStringLiteral("w/top")).isSymLink());
        QCOMPARE(readFile(QStringLiteral("w/outside/secret.txt")), QByteArray("secret"));
    }

    // A folder of the program's own is a folder wherever it stands: a link
    // or a file in its place is removed, never what a link leads to; a
    // folder that cannot be made says why.
    void ownFolders_data()
    {
        QTest::addColumn<QString>("there"); // what stands at w/own first
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("made");
        // An empty list means the folder must end up empty.
        QTest::addColumn<QStringList>("left"); // what w/own then holds
        QTest::newRow("nothing") << "" << false << true << QStringList();
        QTest::newRow("a folder, kept") << "folder" << false << true << QStringList{"kept.txt"};
        QTest::newRow("a folder, emptied") << "folder" << true << true << QStringList();
        QTest::newRow("a link to a folder") << "link" << false << true << QStringList();
        QTest::newRow("a link to a folder, emptied") << "link" << true << true << QStringList();
        QTest::newRow("a link to a file") << "filelink" << false << true << QStringList();
        QTest::newRow("a link to nothing") << "dangling" << false << true << QStringList();
        QTest::newRow("a file") << "file" << false << true << QStringList();
        // The parent of the folder is a file, so making it fails.
        QTest::newRow("below a file") << "under" << false << false << QStringList();
    }
    void ownFolders()
    {
        QFETCH(QString, there);
        QFETCH(bool, empty);
        QFETCH(bool, made);
        QFETCH(QStringList, left);
        // writeFile makes missing parent folders here, since init() makes neither w/outside nor
        // w/own.
        writeFile(QStringLiteral("w/outside/keep.txt"), "outside");
        const QString outside = QDir(QStringLiteral("w/outside")).absolutePath();
        QString own = QStringLiteral("w/own");
        if (there == QLatin1String("folder"))
            writeFile(QStringLiteral("w/own/kept.txt"), "kept");
        else if (there == QLatin1String("link"))
            QVERIFY(QFile::link(outside, own));
        else if (there == QLatin1String("filelink"))
            QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), own));
        else if (there == QLatin1String("dangling"))
            QVERIFY(QFile::link(outside + QStringLiteral("/none"), own));
        else if (there == QLatin1String("file"))
            writeFile(own, "a file");
        if (there == QLatin1String("under")) {
            writeFile(QStringLiteral("w/file"), "a file");
            own = QStringLiteral("w/file/own");
        }

        QString why;
        // In Empty mode the folder is cleared; in Keep mode a real folder keeps what it holds.
        QCOMPARE(makeOwnFolder(own, empty ? OwnFolder::Empty : OwnFolder::Keep, &why), made);
        QCOMPARE(readFile(QStringLiteral("w/outside/keep.txt")), QByteArray("outside"));
        // The linked folder must hold exactly what it held before, even when a link in place of
        // w/own is emptied.
        QCOMPARE(QDir(QStringLiteral("w/outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"keep.txt"});
        if (!made) {
            // This is the system's text for ENOTDIR, handed back through why.
            QCOMPARE(why, QStringLiteral("Not a directory"));
            return;
        }
        QVERIFY(why.isEmpty());
        const QFileInfo info(own);
        QVERIFY(info.isDir() && !info.isSymLink());
        // Only a real folder keeps its entries; a link or a file in its place is replaced by a new
        // empty folder.
        QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), left);
    }

    // The place of a copy beside the working tree is made in a folder of the
    // program's own, whatever stands in its place; where none can be made,
    // the save's message is told which folder and why.
    void scratchPlacesLeadNowhereElse()
    {
        // tmpScratchDir is a global setting, so it is saved here and put back at the end.
        const QString saved = tmpScratchDir;
        writeFile(QStringLiteral("w/outside/pics/keep.png"), "outside");
        QVERIFY(QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/scratch")));
        tmpScratchDir = QStringLiteral("w/scratch");
        // The last component of "tmp/pics" is placed under tmpScratchDir, which gives
        // "w/scratch/pics", and the link at w/scratch becomes a real folder.
        const QString place = scratchFor(QStringLiteral("tmp/pics"));
        QCOMPARE(place, QStringLiteral("w/scratch/pics"));
        QCOMPARE(readFile(QStringLiteral("w/outside/pics/keep.png")), QByteArray("outside"));
        QVERIFY(!QFileInfo(QStringLiteral("w/scratch")).isSymLink());
        dropScratch();

        // Clearing first means reason() can only hold what this call reports.
        SaveProblem::clear();
        writeFile(QStringLiteral("w/file"), "a file");
        tmpScratchDir = QStringLiteral("w/file/scratch");
        // The scratch folder's parent is a file, so no place is returned, and the reason names the
        // absolute folder along with the system's text.
        QVERIFY(scratchFor(QStringLiteral("tmp/pics")).isEmpty());
        QCOMPARE(SaveProblem::reason(),
                 QStringLiteral("The program's folder %1 cannot be made: Not a directory")
                     .arg(QFileInfo(tmpScratchDir).absoluteFilePath()));
        tmpScratchDir = saved;
    }
};

VC_TEST_MAIN(TestFolderOps)
#include "tst_FolderOps.moc"
