/*
 * Tests WallpaperFolder's static helpers on real folders under the working directory. init
 * rebuilds a src folder with default1.png to default3.png, each holding distinct bytes, and an
 * empty wp folder, and fills m_defaults with source-and-name pairs and m_names with the names in
 * that order. The tests then check that addMissingDefaults copies only absent defaults and makes
 * the copies writable, that pictures lists the defaults first and then the other files, and that
 * copyName builds a copy's name from a time and the chosen file's suffix.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "WallpaperFolder.h"

#include <QDir>
#include <QFile>

class TestWallpaperFolder : public QObject
{
    Q_OBJECT
    QList<WallpaperDefault> m_defaults;
    // The same names in the same order; pictures is expected to list them first, in this order.
    QStringList m_names;

private slots:
    void init()
    {
        // Removing both folders first keeps files from an earlier test out of this one.
        QDir(QStringLiteral("src")).removeRecursively();
        QDir(QStringLiteral("wp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("src")));
        QVERIFY(QDir().mkpath(QStringLiteral("wp")));
        m_defaults.clear();
        m_names.clear();
        for (int i = 1; i <= 3; ++i) {
            const QString name = QStringLiteral("default%1.png").arg(i);
            // The bytes source1, source2 and source3 let a test tell a fresh copy from a file that
            // was changed in place.
            writeFile(QStringLiteral("src/") + name, "source" + QByteArray::number(i));
            m_defaults << WallpaperDefault{QStringLiteral("src/") + name, name};
            m_names << name;
        }
    }

    void missingDefaultsComeBackChangedOnesStay()
    {
        // A default that is already there, with new bytes, has to stay as it is.
        writeFile(QStringLiteral("wp/default2.png"), "changed");
        WallpaperFolder::addMissingDefaults(QStringLiteral("wp"), m_defaults);
        QCOMPARE(readFile(QStringLiteral("wp/default1.png")), QByteArray("source1"));
        QCOMPARE(readFile(QStringLiteral("wp/default2.png")), QByteArray("changed"));
        QCOMPARE(readFile(QStringLiteral("wp/default3.png")), QByteArray("source3"));
    }

    // An installed picture may be read-only; its copy in the package is not.
    void copiesOfReadOnlyDefaultsAreWritable()
    {
        writeFile(QStringLiteral("config/Fenzic_default1.png"), "installed");
        // Owner read only, so the copy has to get write permission of its own.
        QVERIFY(QFile::setPermissions(QStringLiteral("config/Fenzic_default1.png"), QFile::ReadOwner));
        QList<WallpaperDefault> installed{
            {QStringLiteral("./config/Fenzic_default1.png"), QStringLiteral("r.png")}};
        WallpaperFolder::addMissingDefaults(QStringLiteral("wp"), installed);
        QCOMPARE(readFile(QStringLiteral("wp/r.png")), QByteArray("installed"));
        QVERIFY(QFile::permissions(QStringLiteral("wp/r.png")) & QFile::WriteOwner);
    }

    void listsDefaultsThenOthersByNameIgnoringCase()
    {
        // The test expects the defaults first in m_names order and then the other files by name
        // ignoring case, so .hidden.png comes before the digits and Default1.png counts as another
        // file; the sub folder and the link are not listed.
        writeFile(QStringLiteral("wp/20170301101010123.jpg"), "j");
        writeFile(QStringLiteral("wp/20170228101010123.png"), "p");
        writeFile(QStringLiteral("wp/Default1.png"), "case");
        writeFile(QStringLiteral("wp/.hidden.png"), "h");
        QVERIFY(QDir().mkdir(QStringLiteral("wp/sub")));
        QVERIFY(QFile::link(QFileInfo(QStringLiteral("src/default1.png")).absoluteFilePath(),
                            QStringLiteral("wp/link.png")));
        const QStringList list = WallpaperFolder::pictures(QStringLiteral("wp"), m_names);
        QCOMPARE(list, QStringList(m_names)
                           << QStringLiteral(".hidden.png") << QStringLiteral("20170228101010123.png")
                           << QStringLiteral("20170301101010123.jpg") << QStringLiteral("Default1.png"));
    }

    void copyNameTakesTheSuffixOfTheFileOnly_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper") << "/home/u/Sunset.JPG"
                               << "20170301090807006.JPG";
        QTest::newRow("dotted folder") << "/home/u/my.pics/sunset"
                                       << "20170301090807006";
        QTest::newRow("two dots") << "/a/b.tar.png"
                                  << "20170301090807006.png";
    }
    void copyNameTakesTheSuffixOfTheFileOnly()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        // The time 2017-03-01 09:08:07.006 gives 20170301090807006, year down to milliseconds;
        // only the text after the last dot of the file name, kept in its own case, is added as the
        // suffix, and a dot in a folder name adds nothing.
        const QDateTime when(QDate(2017, 3, 1), QTime(9, 8, 7, 6));
        QCOMPARE(WallpaperFolder::copyName(chosen, when), name);
    }
};

VC_TEST_MAIN(TestWallpaperFolder)
#include "tst_WallpaperFolder.moc"
