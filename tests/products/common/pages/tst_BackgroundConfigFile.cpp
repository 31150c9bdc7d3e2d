/*
 * Checks BackgroundConfigFile's writer and reader. write produces a fixed screen-display document
 * holding the wallpaper path and a "0" or "1" for the disable flag. read returns an optional
 * wallpaper and an optional disable flag. It finds them by position inside the background and
 * config elements, not by element name. A missing, empty or malformed file makes read report ok as
 * false.
 */
#include "BackgroundConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestBackgroundConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheNineLines_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::addColumn<QByteArray>("flag");
        QTest::newRow("unchecked") << false << QByteArray("0");
        QTest::newRow("checked") << true << QByteArray("1");
    }
    void writesTheNineLines()
    {
        QFETCH(bool, disable);
        QFETCH(QByteArray, flag);
        // The second member of the value is the disable flag; true is written as "1" and false as
        // "0".
        QVERIFY(BackgroundConfigFile::write(QStringLiteral("b.xml"),
                                            {QStringLiteral("wallpaper/default1.png"), disable}));
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<screen-display>\n"
                                    "    <background>\n"
                                    "        <wallpaper>wallpaper/default1.png</wallpaper>\n"
                                    "    </background>\n"
                                    "    <config>\n"
                                    "        <disable-change-wallpaper>" +
                                    flag +
                                    "</disable-change-wallpaper>\n"
                                    "    </config>\n"
                                    "</screen-display>\n";
        QCOMPARE(readFile(QStringLiteral("b.xml")), expected);
    }

    void emptyWallpaperIsAnEmptyElementPair()
    {
        // An empty wallpaper is written as an opening and closing pair, not a self-closing
        // element.
        QVERIFY(BackgroundConfigFile::write(QStringLiteral("b.xml"), {QString(), false}));
        QVERIFY(readFile(QStringLiteral("b.xml")).contains("<wallpaper></wallpaper>"));
    }

    void writeFailureIsReportedAndKeepsNothing()
    {
        QString error;
        // A default value is enough here because the folder does not exist; write must return
        // false and fill the error text.
        QVERIFY(!BackgroundConfigFile::write(QStringLiteral("no/such/folder/b.xml"), {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("hasWallpaper");
        QTest::addColumn<QString>("wallpaper");
        QTest::addColumn<int>("disable"); // -1 unset, 0, 1
        const QByteArray head = "<?xml version=\"1.0\"?>";
        QTest::newRow("plain")
            << head + "<screen-display><background><wallpaper>wallpaper/a.png</wallpaper>"
                      "</background><config><disable-change-wallpaper>1</disable-change-wallpaper>"
                      "</config></screen-display>"
            << true << "wallpaper/a.png" << 1;
        // Neither the root name nor the child element name matters: the background's child gives
        // the wallpaper. With no config element the disable flag stays unset.
        QTest::newRow("other root") << head + "<foo><background><x>w/b.png</x></background></foo>" << true
                                    << "w/b.png" << -1;
        QTest::newRow("second child wins")
            << head + "<r><background><a>one</a><b>two</b></background></r>" << true << "two" << -1;
        // The background's last child node gives the wallpaper, so a trailing comment leaves it
        // present but empty.
        QTest::newRow("comment last")
            << head + "<r><background><a>one</a><!-- c --></background></r>" << true << "" << -1;
        // A later background element replaces the wallpaper read from an earlier one.
        QTest::newRow("later background wins")
            << head + "<r><background><a>one</a></background><background><a>two</a></background></r>" << true
            << "two" << -1;
        // Only config's first child is looked at, so a disable-change-wallpaper after another
        // child leaves the flag unset.
        QTest::newRow("config first child other")
            << head + "<r><config><x>1</x><disable-change-wallpaper>1</disable-change-wallpaper></config></r>"
            << false << "" << -1;
        // Only the exact text "1" counts as checked; "true" and " 1" read as a present flag that
        // is false.
        QTest::newRow("true is unchecked")
            << head + "<r><config><disable-change-wallpaper>true</disable-change-wallpaper></config></r>"
            << false << "" << 0;
        QTest::newRow("blank 1 is unchecked")
            << head + "<r><config><disable-change-wallpaper> 1</disable-change-wallpaper></config></r>"
            << false << "" << 0;
        QTest::newRow("only config")
            << head + "<r><config><disable-change-wallpaper>0</disable-change-wallpaper>"
                      "</config></r>"
            << false << "" << 0;
    }
    void reads()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, hasWallpaper);
        QFETCH(QString, wallpaper);
        QFETCH(int, disable);
        writeFile(QStringLiteral("r.xml"), xml);
        const BackgroundConfigRead r = BackgroundConfigFile::read(QStringLiteral("r.xml"));
        QVERIFY(r.ok);
        QCOMPARE(r.wallpaper.has_value(), hasWallpaper);
        if (hasWallpaper)
            QCOMPARE(*r.wallpaper, wallpaper);
        // disable -1 means the flag must have no value; 0 and 1 must read as false and true.
        QCOMPARE(r.disableChange.has_value(), disable >= 0);
        if (disable >= 0)
            QCOMPARE(*r.disableChange, disable == 1);
    }

    void unreadableFilesFail_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not xml") << QByteArray("<a><b></a>") << true;
    }
    void unreadableFilesFail()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        // The file is removed first so the "missing" row never finds one left by an earlier row.
        QFile::remove(QStringLiteral("u.xml"));
        if (create)
            writeFile(QStringLiteral("u.xml"), content);
        QVERIFY(!BackgroundConfigFile::read(QStringLiteral("u.xml")).ok);
    }
};

VC_TEST_MAIN(TestBackgroundConfigFile)
#include "tst_BackgroundConfigFile.moc"
