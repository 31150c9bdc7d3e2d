/*
 * Checks isPlainTree against a small tree that init rebuilds before every test. Each data row adds
 * one thing to that tree: an unusual but valid name, a path at or over the byte bound, an
 * undecodable name, a symbolic link, a hard link or a pipe. The row then expects either a plain
 * verdict or a reason naming the path relative to the root and its cause. A missing root, and a
 * root that is itself a link, are refused outright.
 */
#include "FolderOps.h"
#include "PlainTree.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestPlainTree : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(removeDir(QStringLiteral("t"))); // Qt's own walk would leave the undecodable name
        writeFile(QStringLiteral("t/menu.xml"), "<menu/>");
        writeFile(QStringLiteral("t/icon/a.png"), "png");
        writeFile(QStringLiteral("t/.hidden"), "h");
        QVERIFY(QDir().mkpath(QStringLiteral("t/webfile/empty")));
        // outside.txt lies beside t, where a link leading out of the tree could reach it.
        writeFile(QStringLiteral("outside.txt"), "outside");
    }

    void verdict_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("reason");
        // An empty reason is contained in any text, so plain rows check only the verdict.
        QTest::newRow("plain") << QByteArray("plain") << "";
        QTest::newRow("unicode name") << QByteArray("unicode") << "";
        QTest::newRow("path at the limit") << QByteArray("at limit") << "";
        QTest::newRow("undecodable name") << QByteArray("undecodable") << "icon/%FF%FE.png: name not valid";
        QTest::newRow("path over the limit") << QByteArray("over limit") << "path too long";
        QTest::newRow("link inside") << QByteArray("link inside") << "language_config.xml: symbolic link";
        QTest::newRow("dangling link") << QByteArray("dangling") << "icon/gone.png: symbolic link";
        QTest::newRow("linked folder") << QByteArray("folder link") << "wallpaper: symbolic link";
        QTest::newRow("hard link") << QByteArray("hard link") << ".png: hard link"; // either name of the pair
        QTest::newRow("pipe") << QByteArray("fifo") << "webfile/empty/pipe: special file";
    }
    void verdict()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, reason);
        if (kind == "unicode") {
            writeFile(QStringLiteral("t/icon/\u00e9\u4e2d.png"), "x");
        } else if (kind == "at limit" || kind == "over limit") {
            // Folders of 200-byte names, then a file name that makes up the rest.
            const int length = kMaxPlainTreePathBytes + (kind == "over limit" ? 1 : 0);
            QString path = QStringLiteral("webfile");
            // Adds 200-character folders while another one, its slash, and a slash with a
            // one-character name still fit. With a bound of 1024, five folders bring "webfile" to
            // 1012 characters and the file name takes the last 11.
            while (path.size() + 1 + 200 + 1 + 1 < length)
                path += QLatin1Char('/') + QString(200, QLatin1Char('f'));
            path += QLatin1Char('/') + QString(length - path.size() - 1, QLatin1Char('n'));
            QCOMPARE(path.size(), length);
            // The length is counted from the root t, without the "t/" prefix, and the names are
            // ASCII, so characters equal bytes.
            writeFile(QStringLiteral("t/") + path, "x");
        } else if (kind == "undecodable") {
            // Made with open() on raw bytes, because the name is not valid UTF-8 and cannot pass
            // through a QString.
            QVERIFY(::close(::open("t/icon/\xff\xfe.png", O_WRONLY | O_CREAT, 0644)) == 0);
        } else if (kind == "link inside") {
            // The link points at a file inside the tree, yet it is still refused.
            QVERIFY(QFile::link(QStringLiteral("menu.xml"), QStringLiteral("t/language_config.xml")));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(QStringLiteral("nowhere"), QStringLiteral("t/icon/gone.png")));
        } else if (kind == "folder link") {
            // The target is the working directory, which holds t itself and outside.txt.
            QVERIFY(QFile::link(QDir::currentPath(), QStringLiteral("t/wallpaper")));
        } else if (kind == "hard link") {
            QVERIFY(::link("t/icon/a.png", "t/icon/b.png") == 0);
        } else if (kind == "fifo") {
            // The pipe sits in an otherwise empty nested folder, so the walk has to descend into
            // it.
            QVERIFY(::mkfifo("t/webfile/empty/pipe", 0644) == 0);
        }
        QString why;
        const bool plain = isPlainTree(QStringLiteral("t"), &why);
        QCOMPARE(plain, reason.isEmpty());
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    void missingRootIsRefused()
    {
        QVERIFY(!isPlainTree(QStringLiteral("none")));
        QVERIFY(QFile::link(QStringLiteral("t"), QStringLiteral("linked")));
        // The root is a link to the tree that passes the plain row, yet it is still refused.
        QVERIFY(!isPlainTree(QStringLiteral("linked")));
    }
};

VC_TEST_MAIN(TestPlainTree)
#include "tst_PlainTree.moc"
