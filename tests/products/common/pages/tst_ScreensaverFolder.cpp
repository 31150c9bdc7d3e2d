/*
 * Tests ChosenFolder::judge and ScreensaverFolder::replaceCopy on real trees built under the
 * relative directory w, which init wipes and recreates before every test. judge is expected to
 * total the sizes of the non-hidden files below a folder and compare that total with an inclusive
 * limit, giving Taken or TooLarge. The cases cover hidden entries, totals beyond 32 bits and
 * symbolic links that must not be followed. replaceCopy mirrors a source folder into a copy. A
 * refresh must drop files removed from the source and skip links. A missing or unusable source
 * must leave the old copy as it was, and no scratch directory may remain at tmpScratchDir.
 */
#include "AppGlobals.h"
#include "ChosenFolder.h"
#include "ScreensaverFolder.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

namespace {
// Makes parent directories, then extends an empty file to size bytes with resize; the contents are
// not a picture, so this is used for entries that should not be taken as pictures or whose content
// does not matter.
void makeFile(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.resize(size)); // sparse where the file system allows
}
// The folder's files are pictures the judge takes by their header.
void makePicture(const QString& path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(writePictureOfSize(path, size));
}

// Only the verdict is looked at; the same fixed name string is passed on every call.
ChosenFolder::Verdict judged(const QString& path, qint64 limit)
{
    return ChosenFolder::judge(path, QStringLiteral("self_define_folder"), limit).verdict;
}
} // namespace

class TestScreensaverFolder : public QObject
{
    Q_OBJECT
    const qint64 limit = 5242880;

private slots:
    void init()
    {
        QDir(QStringLiteral("w")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("w")));
    }

    void countsNestedNonHiddenFiles_data()
    {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<bool>("accepted");
        // 1000 + 2000 + 2242880 is 5242880, so the first row lands exactly on the limit and is
        // taken, while 2242881 in the second row puts the total one byte over.
        QTest::newRow("exactly the limit") << qint64(5242880 - 3000) << true;
        QTest::newRow("one byte over") << qint64(5242880 - 2999) << false;
    }
    void countsNestedNonHiddenFiles()
    {
        QFETCH(qint64, last);
        QFETCH(bool, accepted);
        makePicture(QStringLiteral("w/pics/a.png"), 1000);
        makePicture(QStringLiteral("w/pics/sub/deeper/b.png"), 2000);
        makePicture(QStringLiteral("w/pics/sub/c.png"), last);
        // A hidden file and a file inside a hidden directory, 4000000 bytes each; either one would
        // push the total past the limit if it were counted.
        makeFile(QStringLiteral("w/pics/.hidden"), 4000000);
        makeFile(QStringLiteral("w/pics/.hid/d.png"), 4000000);
        QCOMPARE(judged(QStringLiteral("w/pics"), limit),
                 accepted ? ChosenFolder::Taken : ChosenFolder::TooLarge);
    }

    void hugeFoldersDoNotWrapAround()
    {
        // 32-bit counting would wrap 3 GiB + 1.5 GiB below the limit.
        makeFile(QStringLiteral("w/big/a.bin"), qint64(3) << 30);
        // 3 << 29 bytes is 1.5 GiB, so the two files total 4.5 GiB, more than a 32-bit count can
        // hold.
        makeFile(QStringLiteral("w/big/b.bin"), qint64(3) << 29);
        QCOMPARE(judged(QStringLiteral("w/big"), limit), ChosenFolder::TooLarge);
    }

    void linksAreNotFollowed()
    {
        // Ten times the limit, outside pics, reachable from pics only through the links made
        // below.
        makeFile(QStringLiteral("w/outside/huge.bin"), 10 * limit);
        makePicture(QStringLiteral("w/pics/a.png"), 100);
        QVERIFY(
            QFile::link(QDir(QStringLiteral("w/outside")).absolutePath(), QStringLiteral("w/pics/linkdir")));
        QVERIFY(QFile::link(QFileInfo(QStringLiteral("w/outside/huge.bin")).absoluteFilePath(),
                            QStringLiteral("w/pics/link.bin")));
        // A link from pics back to pics itself, a loop for any walk that follows links.
        QVERIFY(QFile::link(QDir(QStringLiteral("w/pics")).absolutePath(), QStringLiteral("w/pics/loop")));
        // Over the limit only if a link were followed.
        QCOMPARE(judged(QStringLiteral("w/pics"), limit), ChosenFolder::Taken);
        // With links ignored, the total is the single 100-byte picture: a limit of 100 is taken
        // and 99 is refused, which shows that the limit is inclusive and that the picture is
        // counted.
        QCOMPARE(judged(QStringLiteral("w/pics"), 100), ChosenFolder::Taken);
        QCOMPARE(judged(QStringLiteral("w/pics"), 99), ChosenFolder::TooLarge);
        QVERIFY(ScreensaverFolder::replaceCopy(QStringLiteral("w/pics"), QStringLiteral("w/copy")));
        QVERIFY(QFile::exists(QStringLiteral("w/copy/a.png")));
        // Neither the link to a directory nor the link to a file may appear in the copy.
        QVERIFY(!QFileInfo::exists(QStringLiteral("w/copy/linkdir")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("w/copy/link.bin")));
    }

    void replaceCopyRefreshesTheCopy()
    {
        makeFile(QStringLiteral("w/pics/a.png"), 1);
        makeFile(QStringLiteral("w/pics/b.png"), 2);
        // The second replaceCopy, after b.png is removed from the source, must drop b.png from the
        // copy, so the copy is rebuilt rather than merged into.
        QVERIFY(ScreensaverFolder::replaceCopy(QStringLiteral("w/pics"), QStringLiteral("w/copy")));
        QVERIFY(QFile::remove(QStringLiteral("w/pics/b.png")));
        QVERIFY(ScreensaverFolder::replaceCopy(QStringLiteral("w/pics"), QStringLiteral("w/copy")));
        QVERIFY(QFile::exists(QStringLiteral("w/copy/a.png")));
        QVERIFY(!QFile::exists(QStringLiteral("w/copy/b.png")));
        QVERIFY(!QFileInfo::exists(tmpScratchDir)); // no half copy is left anywhere
    }

    void aMissingSourceKeepsTheCopy()
    {
        QDir().mkpath(QStringLiteral("w/copy"));
        QFile f(QStringLiteral("w/copy/kept.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
        f.close();
        QVERIFY(
            !ScreensaverFolder::replaceCopy(QStringLiteral("D:/pictures/holiday"), QStringLiteral("w/copy")));
        // w is the copy's own parent, a source that contains the destination, and is refused as
        // well.
        QVERIFY(!ScreensaverFolder::replaceCopy(QStringLiteral("w"), QStringLiteral("w/copy")));
        // kept.png still holding its four bytes shows that neither refused call removed or
        // replaced the old copy.
        QCOMPARE(readFile(QStringLiteral("w/copy/kept.png")), QByteArray("kept"));
        QVERIFY(!QFileInfo::exists(tmpScratchDir)); // no half copy is left anywhere
    }
};

VC_TEST_MAIN(TestScreensaverFolder)
#include "tst_ScreensaverFolder.moc"
