// The copy of the working tree that a failed save leaves for Undo: what a
// save rewrote, made or removed is seen, and put back as the copy holds it,
// and nothing else is touched.
#include "FolderOps.h"
#include "LastPackageTree.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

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
        QCOMPARE(contents(QStringLiteral("kept")), package);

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

        QVERIFY(tree.putBack(page));
        QMap<QString, QByteArray> expected = package;
        expected.insert(QStringLiteral("other.xml"), "<other>written again</other>");
        QCOMPARE(contents(QStringLiteral("tree")), expected);

        // A copy is kept once: a second save keeps the first one's start.
        QVERIFY(tree.keep());
        QCOMPARE(contents(QStringLiteral("kept")), package);
        tree.drop();
        QVERIFY(!tree.isKept());
        QVERIFY(!QFileInfo::exists(QStringLiteral("kept")));
        QVERIFY(!tree.putBack({QStringLiteral("other.xml")}));
    }
};

VC_TEST_MAIN(TestLastPackageTree)
#include "tst_LastPackageTree.moc"
