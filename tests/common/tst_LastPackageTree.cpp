// The copy of the working tree that a failed save leaves for Undo: what a
// save rewrote, made or removed is seen, and put back as the copy holds it,
// and nothing else is touched.
#include "Archiver.h"
#include "ChosenCustFile.h"
#include "FolderOps.h"
#include "LastPackageTree.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

// Every file and folder below root with its content ("/" for a folder).
QMap<QString, QByteArray> contents(const QString& root)
{
    QMap<QString, QByteArray> out;
    const QDir base(QDir(root).absolutePath());
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(base.relativeFilePath(it.fileInfo().absoluteFilePath()),
                   it.fileInfo().isDir() ? QByteArray("/") : readFile(path));
    }
    return out;
}

// Where a kept tree's copy lies: the one folder below "kept" that has one.
QString keptTree()
{
    const QStringList own = QDir(QStringLiteral("kept")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return own.isEmpty() ? QStringLiteral("kept/none")
                         : QStringLiteral("kept/") + own.first() + QStringLiteral("/tree");
}

// The tree as it is now, packed into zip (a zip file's name in the working
// directory).
bool packTree(const QString& zip)
{
    return packZip(QDir::current().absoluteFilePath(zip),
                   QDir(QStringLiteral("tree")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                   QDir::current().absoluteFilePath(QStringLiteral("tree")))
        .ok;
}

} // namespace

class TestLastPackageTree : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        for (const char* folder : {"tree", "kept"})
            QVERIFY(removeDir(QLatin1String(folder)));
        writeFile(QStringLiteral("tree/page.xml"), "<page>package</page>");
        writeFile(QStringLiteral("tree/other.xml"), "<other>package</other>");
        writeFile(QStringLiteral("tree/pics/old/a.png"), "old picture");
        writeFile(QStringLiteral("tree/.hidden"), "hidden");
    }

    void changesOfOnePageGoBackAlone()
    {
        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        QVERIFY(!tree.isKept());
        const QMap<QString, QByteArray> package = contents(QStringLiteral("tree"));
        QVERIFY(tree.keep());
        QVERIFY(tree.isKept());
        QCOMPARE(contents(keptTree()), package);

        // One page rewrites its file, drops its old folder and copies a new
        // one; then another page rewrites its own file.
        const LastPackageTree::Listing before = tree.list();
        writeFile(QStringLiteral("tree/page.xml"), "<page>refused edit</page>");
        QVERIFY(removeDir(QStringLiteral("tree/pics/old")));
        writeFile(QStringLiteral("tree/pics/new/b.png"), "new picture");
        const LastPackageTree::Listing between = tree.list();
        writeFile(QStringLiteral("tree/other.xml"), "<other>written again</other>");
        const LastPackageTree::Listing after = tree.list();
        const QSet<QString> page = LastPackageTree::changedPaths(before, between);
        QCOMPARE(page,
                 (QSet<QString>{"page.xml", "pics/old", "pics/old/a.png", "pics/new", "pics/new/b.png"}));
        QCOMPARE(LastPackageTree::changedPaths(between, after), QSet<QString>{"other.xml"});
        QCOMPARE(tree.pathInTree(QStringLiteral("./tree/pics/new/b.png")), QStringLiteral("pics/new/b.png"));
        QVERIFY(tree.pathInTree(QStringLiteral("kept/page.xml")).isNull());

        QCOMPARE(tree.putBack(page), LastPackageTree::PutBack::Done);
        QMap<QString, QByteArray> expected = package;
        expected.insert(QStringLiteral("other.xml"), "<other>written again</other>");
        QCOMPARE(contents(QStringLiteral("tree")), expected);

        // A copy is kept once: a second save keeps the first one's start.
        QVERIFY(tree.keep());
        QCOMPARE(contents(keptTree()), package);
        tree.drop();
        QVERIFY(!tree.isKept());
        QVERIFY(!QFileInfo::exists(keptTree()));
        QCOMPARE(tree.putBack({QStringLiteral("other.xml")}), LastPackageTree::PutBack::NothingKept);
    }

    // A listing after a listing reads again only the folders whose entries
    // changed, and still sees every change: files written in place in a
    // folder that was not read again, entries made and removed in old and
    // new folders, a folder made in one that was not read again.
    void aListingAfterAListingSeesEveryChange()
    {
        for (int i = 0; i < 20; ++i)
            writeFile(QStringLiteral("tree/old/%1/f.txt").arg(i), "old");
        writeFile(QStringLiteral("tree/old/gone.txt"), "goes");
        // The folders' entries changed long ago, as a package's do.
        const QByteArrayList folders{"tree", "tree/old", "tree/old/3", "tree/old/4", "tree/pics", "tree/pics/old"};
        for (const QByteArray& folder : folders) {
            const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 100, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, folder.constData(), times, 0), 0);
        }
        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        const LastPackageTree::Listing first = tree.list();
        QVERIFY(tree.changedPaths(first, tree.list(&first)).isEmpty());

        writeFile(QStringLiteral("tree/old/3/f.txt"), "written in place, longer");
        QVERIFY(QFile::remove(QStringLiteral("tree/old/gone.txt")));
        writeFile(QStringLiteral("tree/old/4/new/deeper.txt"), "made");
        writeFile(QStringLiteral("tree/pics/old/b.png"), "added");
        const LastPackageTree::Listing second = tree.list(&first);
        QCOMPARE(LastPackageTree::changedPaths(first, second),
                 (QSet<QString>{"old/3/f.txt", "old/gone.txt", "old/4/new", "old/4/new/deeper.txt",
                                "pics/old/b.png"}));
        // What the second listing took from the first is whole for a third.
        writeFile(QStringLiteral("tree/old/7/f.txt"), "and again");
        const LastPackageTree::Listing third = tree.list(&second);
        QCOMPARE(LastPackageTree::changedPaths(second, third), QSet<QString>{"old/7/f.txt"});
        QCOMPARE(third.stamps.size(), tree.list().stamps.size());
    }

    // Once the tree came of a package, that package's file is what is kept:
    // a save copies nothing, and Undo unpacks only the paths it puts back,
    // names of spaces and of pattern signs among them, exactly.
    void afterAPackageOnlyWhatGoesBackIsUnpacked()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        const QStringList odd{QStringLiteral(" "), QStringLiteral("a*.png"), QStringLiteral("[ab]"),
                              QStringLiteral("tail ")};
        for (const QString& name : odd)
            writeFile(QStringLiteral("tree/pics/") + name, name.toUtf8());
        for (int i = 0; i < 50; ++i)
            writeFile(QStringLiteral("tree/many/%1.txt").arg(i), "kept as it is");
        writeFile(QStringLiteral("tree/pics/a1.png"), "matched by a pattern, never by a name");
        const QMap<QString, QByteArray> package = contents(QStringLiteral("tree"));
        QVERIFY(packZip(QDir::current().absoluteFilePath(QStringLiteral("last.zip")),
                        QDir(QStringLiteral("tree"))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                        QDir::current().absoluteFilePath(QStringLiteral("tree")))
                    .ok);

        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        QVERIFY(tree.takePackage(QStringLiteral("last.zip")));
        QFile::remove(QStringLiteral("last.zip")); // the user's file may go
        QVERIFY(tree.keep());
        QVERIFY(!QFileInfo::exists(keptTree())); // nothing of the tree was copied

        const LastPackageTree::Listing before = tree.list();
        for (const QString& name : odd)
            writeFile(QStringLiteral("tree/pics/") + name, "refused edit");
        QVERIFY(removeDir(QStringLiteral("tree/many")));
        writeFile(QStringLiteral("tree/pics/new.png"), "new");
        writeFile(QStringLiteral("tree/pics/a1.png"), "written by another page");
        const LastPackageTree::Listing between = tree.list();
        QSet<QString> page = LastPackageTree::changedPaths(before, between);
        page.remove(QStringLiteral("pics/a1.png"));
        writeFile(QStringLiteral("tree/.hidden"), "refused edit");
        page.insert(QStringLiteral(".hidden"));
        QCOMPARE(tree.putBack(page), LastPackageTree::PutBack::Done);
        QMap<QString, QByteArray> expected = package;
        expected.insert(QStringLiteral("pics/a1.png"), "written by another page");
        QCOMPARE(contents(QStringLiteral("tree")), expected);

        // A package written since is no longer what a later Undo goes back to.
        tree.forgetPackage();
        QVERIFY(!tree.isKept());
        QVERIFY(tree.keep());
        QVERIFY(QFileInfo::exists(keptTree()));
        tree.drop();
        QVERIFY(!QFileInfo::exists(QStringLiteral("kept")) || QDir(QStringLiteral("kept")).isEmpty());
    }

    // What is kept is the package the tree came of: a copy of the user's
    // file taken before anything reads it, checked before Undo uses it.
    void theKeptPackageIsWhatWasReceived()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        const QMap<QString, QByteArray> package = contents(QStringLiteral("tree"));
        QVERIFY(packTree(QStringLiteral("last.zip")));
        writeFile(QStringLiteral("tree/page.xml"), "<page>another package</page>");
        QVERIFY(packTree(QStringLiteral("other.zip")));
        writeFile(QStringLiteral("tree/page.xml"), "<page>package</page>");

        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        LastPackageTree::Received received;
        {
            const ChosenCustFile chosen(QStringLiteral("last.zip"));
            received = tree.receive(chosen);
        }
        QVERIFY(!received.path.isEmpty());
        QVERIFY(received.copy.ok());
        QCOMPARE(received.copy.digest.size, QFileInfo(QStringLiteral("last.zip")).size());
        // Another program writes the user's file before the tree is taken.
        QVERIFY(QFile::remove(QStringLiteral("last.zip")));
        QVERIFY(QFile::copy(QStringLiteral("other.zip"), QStringLiteral("last.zip")));
        QVERIFY(tree.takeReceived(received.copy.digest));
        QVERIFY(tree.keep());
        writeFile(QStringLiteral("tree/page.xml"), "<page>refused edit</page>");
        QCOMPARE(tree.putBack({QStringLiteral("page.xml")}), LastPackageTree::PutBack::Done);
        QCOMPARE(contents(QStringLiteral("tree")), package);

        // A kept copy that is no longer what was kept puts nothing back.
        writeFile(QStringLiteral("tree/page.xml"), "<page>refused edit</page>");
        const QStringList own = QDir(QStringLiteral("kept")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(own.size(), 1);
        const QString kept = QStringLiteral("kept/") + own.first() + QStringLiteral("/package");
        QVERIFY(QFile::remove(kept));
        QVERIFY(QFile::copy(QStringLiteral("other.zip"), kept));
        QCOMPARE(tree.putBack({QStringLiteral("page.xml")}), LastPackageTree::PutBack::Changed);
        QCOMPARE(readFile(QStringLiteral("tree/page.xml")), QByteArray("<page>refused edit</page>"));
    }

    // The length and MD5 kept are those of the bytes as they were copied: a
    // copy that another package takes the place of before the tree is taken
    // is never put back.
    void aCopySwappedBeforeItIsTakenIsNeverPutBack()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        QVERIFY(packTree(QStringLiteral("last.zip")));
        writeFile(QStringLiteral("tree/page.xml"), "<page>another package</page>");
        QVERIFY(packTree(QStringLiteral("other.zip")));

        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        const ChosenCustFile chosen(QStringLiteral("last.zip"));
        const LastPackageTree::Received received = tree.receive(chosen);
        QVERIFY(received.copy.ok());
        // Between the unpacking and the taking, the copy is another package.
        QVERIFY(QFile::remove(received.path));
        QVERIFY(QFile::copy(QStringLiteral("other.zip"), received.path));
        QVERIFY(tree.takeReceived(received.copy.digest));
        QVERIFY(tree.keep());
        writeFile(QStringLiteral("tree/page.xml"), "<page>refused edit</page>");
        QCOMPARE(tree.putBack({QStringLiteral("page.xml")}), LastPackageTree::PutBack::Changed);
        QCOMPARE(readFile(QStringLiteral("tree/page.xml")), QByteArray("<page>refused edit</page>"));
    }

    // The folder of the copies is the program's own: a link in its place
    // leads nowhere, and what the linked folder holds stays, whatever is
    // removed, kept or dropped.
    void aLinkInPlaceOfTheStoreLeadsNowhere()
    {
        writeFile(QStringLiteral("outside/keep.txt"), "outside");
        writeFile(QStringLiteral("outside/1-0/package"), "named like a copy");
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside")),
                            QStringLiteral("kept")));
        const QMap<QString, QByteArray> outside = contents(QStringLiteral("outside"));

        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept"));
        tree.removeStale();
        QCOMPARE(contents(QStringLiteral("outside")), outside);
        QVERIFY(!QFileInfo(QStringLiteral("kept")).isSymLink());
        QVERIFY(QFileInfo(QStringLiteral("kept")).isDir());

        // A link that takes the folder's place later is met the same way.
        QVERIFY(removeDir(QStringLiteral("kept")));
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside")),
                            QStringLiteral("kept")));
        QVERIFY(tree.keep());
        QVERIFY(!QFileInfo(QStringLiteral("kept")).isSymLink());
        QVERIFY(QFile::remove(QStringLiteral("kept")) || removeDir(QStringLiteral("kept")));
        QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("outside")),
                            QStringLiteral("kept")));
        tree.drop();
        QCOMPARE(contents(QStringLiteral("outside")), outside);
    }

    // Where the folder cannot be made, receiving says why.
    void aStoreThatCannotBeMadeSaysWhy()
    {
        writeFile(QStringLiteral("kept"), "a file where the folder would be, under a file");
        writeFile(QStringLiteral("last.zip"), "bytes");
        LastPackageTree tree(QStringLiteral("tree"), QStringLiteral("kept/store"));
        const ChosenCustFile chosen(QStringLiteral("last.zip"));
        const LastPackageTree::Received received = tree.receive(chosen);
        QVERIFY(received.path.isEmpty());
        QCOMPARE(int(received.copy.fault), int(ChosenCustFile::Copy::Fault::Target));
        QVERIFY2(!received.copy.error.isEmpty(), qPrintable(received.copy.error));
        QCOMPARE(readFile(QStringLiteral("kept")), QByteArray("a file where the folder would be, under a file"));
    }
};

VC_TEST_MAIN(TestLastPackageTree)
#include "tst_LastPackageTree.moc"
