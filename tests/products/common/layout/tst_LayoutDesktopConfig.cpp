// desktop_config.xml: the written form, the tolerant reader and the ranges
// the editor keeps its values in.

#include "DesktopConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

namespace {
// Wraps a body in the XML declaration and the desktop-config root, each ending in a newline as the
// writer produces them.
QByteArray doc(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<desktop-config>\n" + body + "</desktop-config>\n";
}
} // namespace

class TestLayoutDesktopConfig : public QObject
{
    Q_OBJECT

private slots:
    void writesTheStartingValues()
    {
        QVERIFY(DesktopConfigFile::write(QStringLiteral("desktop_config.xml"), DesktopConfig()));
        QFile f(QStringLiteral("desktop_config.xml"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The written form is compared byte for byte: LF endings, four-space indents and this
        // element order. home-index is written zero-based, so the starting home screen 2 appears
        // as 1.
        QCOMPARE(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<desktop-config>\n"
                                         "    <desktop-num>4</desktop-num>\n"
                                         "    <home-index>1</home-index>\n"
                                         "    <menuType>0</menuType>\n"
                                         "    <change-softkey>0</change-softkey>\n"
                                         "</desktop-config>\n"));
    }

    void roundTrip()
    {
        // The aggregate order is screenCount, homeScreen, menuType, changeSoftKey, as the
        // comparisons below read them back.
        const DesktopConfig out{7, 3, 2, true};
        QVERIFY(DesktopConfigFile::write(QStringLiteral("desktop_config.xml"), out));
        DesktopConfig in;
        QVERIFY(DesktopConfigFile::read(QStringLiteral("desktop_config.xml"), in));
        QCOMPARE(in.screenCount, 7);
        QCOMPARE(in.homeScreen, 3);
        QCOMPARE(in.menuType, 2);
        QCOMPARE(in.changeSoftKey, true);
    }

    void readValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("menuType");
        QTest::addColumn<bool>("softKey");
        // Starting values: 4, 2, 0, false.
        QTest::newRow("home-index 0") << doc("<home-index>0</home-index>\n") << 4 << 1 << 0 << false;
        QTest::newRow("change-softkey 1")
            << doc("<change-softkey>1</change-softkey>\n") << 4 << 2 << 0 << true;
        // Only the text 1 turns the soft-key change on; 2, true and an empty element all read as
        // false.
        QTest::newRow("change-softkey 2")
            << doc("<change-softkey>2</change-softkey>\n") << 4 << 2 << 0 << false;
        QTest::newRow("change-softkey true")
            << doc("<change-softkey>true</change-softkey>\n") << 4 << 2 << 0 << false;
        QTest::newRow("change-softkey empty")
            << doc("<change-softkey></change-softkey>\n") << 4 << 2 << 0 << false;
        // Text that is not a number reads like 0, so the home screen becomes 1.
        QTest::newRow("not a number") << doc("<home-index>x</home-index>\n") << 4 << 1 << 0 << false;
        // home-index is read zero-based and has one added (0 gives 1, 2 gives 3), but the largest
        // int is kept as it is rather than overflowing. Elements missing from a file keep their
        // starting values.
        QTest::newRow("home-index at the largest int, no overflow")
            << doc("<home-index>2147483647</home-index>\n") << 4 << 2147483647 << 0 << false;
        // The root name is not checked, elements count at any depth, and a repeated element takes
        // its last value: menuType 1 then 2 gives 2.
        QTest::newRow("other root, any depth, later value wins")
            << QByteArray(
                   "<screen><inner><desktop-num>6</desktop-num></inner><home-index>2</home-index>"
                   "<menuType>1</menuType><menuType>2</menuType><change-softkey>1</change-softkey></screen>")
            << 6 << 3 << 2 << true;
    }
    void readValues()
    {
        QFETCH(QByteArray, text);
        writeFile(QStringLiteral("desktop_config.xml"), text);
        DesktopConfig c;
        QVERIFY(DesktopConfigFile::read(QStringLiteral("desktop_config.xml"), c));
        QTEST(c.screenCount, "count");
        QTEST(c.homeScreen, "home");
        QTEST(c.menuType, "menuType");
        QTEST(c.changeSoftKey, "softKey");
    }

    void missingFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        // A damaged file is not read in part.
        QTest::newRow("damaged") << QByteArray("<desktop-config><desktop-num>5</desktop-num><home-index>4</oops>");
    }
    void missingFileChangesNothing()
    {
        QFETCH(QByteArray, text);
        // An empty row writes nothing, so the file is missing; otherwise the damaged text is
        // written under the name being read.
        if (!text.isEmpty())
            writeFile(QStringLiteral("no_such_desktop_config.xml"), text);
        DesktopConfig c{6, 5, 1, true};
        // Both cases return false and leave every field as it was; desktop-num 5 from the damaged
        // text is not taken either.
        QVERIFY(!DesktopConfigFile::read(QStringLiteral("no_such_desktop_config.xml"), c));
        QCOMPARE(c.screenCount, 6);
        QCOMPARE(c.homeScreen, 5);
        QCOMPARE(c.menuType, 1);
        QCOMPARE(c.changeSoftKey, true);
    }

    void clampKeepsTheEditorsRanges_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("menuType");
        QTest::addColumn<int>("clampedCount");
        QTest::addColumn<int>("clampedHome");
        QTest::addColumn<int>("clampedMenuType");
        // clamp(9) holds the count to 1..9 and the home screen to 1..count, moving out-of-range
        // values to the nearest bound; menuType 1 and 2 are kept, while 5 falls back to 0.
        QTest::newRow("in range") << 5 << 3 << 2 << 5 << 3 << 2;
        QTest::newRow("no screens") << 0 << 1 << 0 << 1 << 1 << 0;
        // The count is brought down first, 12 to 9, and home 12 is then held to that new count, 9.
        QTest::newRow("twelve screens") << 12 << 12 << 1 << 9 << 9 << 1;
        QTest::newRow("home past the last") << 3 << 7 << 0 << 3 << 3 << 0;
        QTest::newRow("negative home") << 3 << -4 << 0 << 3 << 1 << 0;
        QTest::newRow("unknown soft-key type") << 4 << 2 << 5 << 4 << 2 << 0;
    }
    void clampKeepsTheEditorsRanges()
    {
        QFETCH(int, count);
        QFETCH(int, home);
        QFETCH(int, menuType);
        DesktopConfig c{count, home, menuType, false};
        c.clamp(9);
        QTEST(c.screenCount, "clampedCount");
        QTEST(c.homeScreen, "clampedHome");
        QTEST(c.menuType, "clampedMenuType");
    }

    void unwritableFileIsReported()
    {
        // A folder that does not exist makes write return false; the folder is not created.
        QVERIFY(
            !DesktopConfigFile::write(QStringLiteral("no_such_folder/desktop_config.xml"), DesktopConfig()));
    }
};

VC_TEST_MAIN(TestLayoutDesktopConfig)
#include "tst_LayoutDesktopConfig.moc"
