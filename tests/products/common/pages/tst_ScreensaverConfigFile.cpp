/*
 * Checks the screensaver XML file's writer and reader. write emits eight child elements under a
 * screensaver root, in a fixed order and with XML escaping. read returns a result whose ok flag
 * and optional fields reflect what the file holds. Each test uses its own relative file name in
 * the working directory, and readFile and writeFile move raw bytes so output is compared byte for
 * byte.
 */
#include "ScreensaverConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestScreensaverConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesEightElementsInOrder()
    {
        // The eight values are given in the order of the elements the file must hold, so position
        // decides which element each one fills; the two empty QStrings become the empty folder
        // elements.
        ScreensaverConfig c{QStringLiteral("2"),
                            QStringLiteral("15"),
                            QStringLiteral("120"),
                            QString(),
                            QString(),
                            QStringLiteral("3"),
                            QStringLiteral("-1"),
                            QStringLiteral("http://x/?a=1&b=2")};
        QVERIFY(ScreensaverConfigFile::write(QStringLiteral("s.xml"), c));
        // Four-space indentation, one element per line, the trailing newline and the ampersand
        // written as &amp; are all part of the exact bytes compared.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<screensaver>\n"
                                    "    <type>2</type>\n"
                                    "    <time>15</time>\n"
                                    "    <lcdoff>120</lcdoff>\n"
                                    "    <folder></folder>\n"
                                    "    <folderRealName></folderRealName>\n"
                                    "    <interval>3</interval>\n"
                                    "    <forceOrientation>-1</forceOrientation>\n"
                                    "    <http>http://x/?a=1&amp;b=2</http>\n"
                                    "</screensaver>\n";
        QCOMPARE(readFile(QStringLiteral("s.xml")), expected);
        // Reading back turns &amp; into a single ampersand again, and an empty element reads as a
        // set but empty value, not as unset, as the dereferenced folder shows.
        const ScreensaverConfigRead r = ScreensaverConfigFile::read(QStringLiteral("s.xml"));
        QVERIFY(r.ok);
        QCOMPARE(*r.http, QStringLiteral("http://x/?a=1&b=2"));
        QCOMPARE(*r.folder, QString());
    }

    void readKeepsMissingElementsUnsetAndTakesTheLast()
    {
        // Two time elements with a comment between them, plus an unknown element x: the later time
        // wins and x is ignored without failing the read.
        writeFile(QStringLiteral("r.xml"),
                  "<screensaver><time>30</time><!-- c --><time>60</time><x>1</x></screensaver>");
        const ScreensaverConfigRead r = ScreensaverConfigFile::read(QStringLiteral("r.xml"));
        QVERIFY(r.ok);
        QCOMPARE(*r.time, QStringLiteral("60"));
        // Elements absent from the file leave their optional fields unset, which differs from the
        // empty but set folder of the previous test.
        QVERIFY(!r.http);
        QVERIFY(!r.type);
        QVERIFY(!r.folder);
    }

    // Each row is a file that read must refuse: no file at all, an unclosed element, and a
    // well-formed document under another root name.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not xml") << QByteArray("<screensaver>") << true;
        QTest::newRow("other root") << QByteArray("<screen-saver><type>3</type></screen-saver>") << true;
    }
    void refusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        // Removed first so the missing row never finds a file left behind by an earlier row.
        QFile::remove(QStringLiteral("x.xml"));
        if (create)
            writeFile(QStringLiteral("x.xml"), content);
        QVERIFY(!ScreensaverConfigFile::read(QStringLiteral("x.xml")).ok);
    }

    void writeFailureIsReported()
    {
        // A default-constructed config aimed at a directory that does not exist: write must report
        // false when the file cannot be created there.
        QVERIFY(!ScreensaverConfigFile::write(QStringLiteral("no/dir/s.xml"), {}));
    }
};

VC_TEST_MAIN(TestScreensaverConfigFile)
#include "tst_ScreensaverConfigFile.moc"
