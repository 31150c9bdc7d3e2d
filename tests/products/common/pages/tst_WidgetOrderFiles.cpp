/*
 * Tests WidgetOrderFiles' static readers and writers on small files in the working directory. It
 * checks the exact text written for the order, act and DTMF files, how readOrder turns numbers
 * into positions, what the act and DTMF readers return, and how writeMenuType edits a layout file
 * in place. Each test writes its own files, so no test depends on another's.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetOrderFiles.h"

#include <QFile>

namespace {
// The five settings handed to the order functions; their order here gives the numbers 1 to 5 that
// writeOrder writes.
const QStringList kNames{"wifi", "bluetooth", "brightness", "dnd", "lockscreen"};
} // namespace

class TestWidgetOrderFiles : public QObject
{
    Q_OBJECT
private slots:
    void writesTheThreeDefaultFiles()
    {
        // Each setting is written under its own name with its 1-based place in kNames.
        QVERIFY(WidgetOrderFiles::writeOrder(QStringLiteral("w.xml"), kNames));
        QCOMPARE(readFile(QStringLiteral("w.xml")), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                              "<widget>\n"
                                                              "    <wifi>1</wifi>\n"
                                                              "    <bluetooth>2</bluetooth>\n"
                                                              "    <brightness>3</brightness>\n"
                                                              "    <dnd>4</dnd>\n"
                                                              "    <lockscreen>5</lockscreen>\n"
                                                              "</widget>\n"));
        QVERIFY(WidgetOrderFiles::writeAct(QStringLiteral("a.xml"), true));
        QCOMPARE(
            readFile(QStringLiteral("a.xml")),
            QByteArray(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<conf>\n    <showIp>1</showIp>\n</conf>\n"));
        // Sizes and colours are written as the numbers given, here 0 and 0.
        QVERIFY(WidgetOrderFiles::writeDtmf(QStringLiteral("d.xml"), 0, 0));
        QCOMPARE(readFile(QStringLiteral("d.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                            "    <dtmf_size>0</dtmf_size>\n"
                            "    <dtmf_color>0</dtmf_color>\n</config>\n"));
    }

    void readsTheOrderByNumber_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("order");
        // A value is a 1-based place: lockscreen holds 1, so it comes first and the others move
        // one on.
        QTest::newRow("by number") << QByteArray(
                                          "<wifi>2</wifi><bluetooth>3</bluetooth><brightness>4</brightness>"
                                          "<dnd>5</dnd><lockscreen>1</lockscreen>")
                                   << QStringList({"lockscreen", "wifi", "bluetooth", "brightness", "dnd"});
        QTest::newRow("four")
            << QByteArray("<wifi>1</wifi><bluetooth>2</bluetooth><brightness>3</brightness><dnd>4</dnd>")
            << QStringList({"wifi", "bluetooth", "brightness", "dnd"});
        // When two settings claim the same number, the later one, dnd, takes the place.
        QTest::newRow("same number") << QByteArray("<wifi>1</wifi><dnd>1</dnd>") << QStringList({"dnd"});
        // A 0 places nothing, so the four others take places 1 to 4 and the test expects an empty
        // fifth entry.
        QTest::newRow("zero to four")
            << QByteArray("<wifi>0</wifi><bluetooth>1</bluetooth><brightness>2</brightness>"
                          "<dnd>3</dnd><lockscreen>4</lockscreen>")
            << QStringList({"bluetooth", "brightness", "dnd", "lockscreen", ""});
        // A name not in kNames leaves its numbered place empty.
        QTest::newRow("unknown name")
            << QByteArray("<wifi>1</wifi><radio>2</radio>") << QStringList({"wifi", ""});
        // When the first child is a comment, the test expects no order at all.
        QTest::newRow("comment first") << QByteArray("<!-- c --><wifi>1</wifi>") << QStringList();
    }
    void readsTheOrderByNumber()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, order);
        // The root is not named widget, and every row still reads with ok set.
        writeFile(QStringLiteral("r.xml"), "<other>" + body + "</other>");
        const WidgetOrderRead r = WidgetOrderFiles::readOrder(QStringLiteral("r.xml"), kNames);
        QVERIFY(r.ok);
        QCOMPARE(r.order, order);
    }

    void actAndDtmfReading()
    {
        // A file whose root is not conf, a file whose only child holds 2 and a missing file all
        // give no value.
        writeFile(QStringLiteral("a.xml"), "<conf><x>1</x><showIp>2</showIp></conf>");
        QCOMPARE(WidgetOrderFiles::readAct(QStringLiteral("a.xml")), std::optional<bool>(true));
        writeFile(QStringLiteral("a.xml"), "<conf><showIp>2</showIp></conf>");
        QVERIFY(!WidgetOrderFiles::readAct(QStringLiteral("a.xml")));
        writeFile(QStringLiteral("a.xml"), "<other><showIp>0</showIp></other>");
        QVERIFY(!WidgetOrderFiles::readAct(QStringLiteral("a.xml")));
        QVERIFY(!WidgetOrderFiles::readAct(QStringLiteral("missing.xml")));
        writeFile(QStringLiteral("d.xml"),
                  "<config><dtmf_size>7</dtmf_size><dtmf_color>2</dtmf_color></config>");
        const WidgetDtmfRead d = WidgetOrderFiles::readDtmf(QStringLiteral("d.xml"));
        // Both numbers are read as written, including 7.
        QCOMPARE(*d.size, 7);
        QCOMPARE(*d.color, 2);
    }

    void menuTypeIsSetOnceInTheLayoutsFile()
    {
        writeFile(QStringLiteral("desk.xml"),
                  "<desktop-config><desktop-num>4</desktop-num><home-index>1</home-index>"
                  "<menuType>0</menuType><change-softkey>1</change-softkey></desktop-config>");
        // Writing twice leaves one menuType element holding the last value and keeps the other
        // elements of the layout file.
        QVERIFY(WidgetOrderFiles::writeMenuType(QStringLiteral("desk.xml"), 2));
        QVERIFY(WidgetOrderFiles::writeMenuType(QStringLiteral("desk.xml"), 1));
        const QByteArray xml = readFile(QStringLiteral("desk.xml"));
        QCOMPARE(xml.count("<menuType>"), 1);
        QVERIFY(xml.contains("<desktop-num>4</desktop-num>"));
        QCOMPARE(WidgetOrderFiles::readMenuType(QStringLiteral("desk.xml")), std::optional<int>(1));
        writeFile(QStringLiteral("other.xml"), "<other><home-index>1</home-index></other>");
        // This file, with another root and no menuType, is refused and left byte for byte as it
        // was.
        QVERIFY(!WidgetOrderFiles::writeMenuType(QStringLiteral("other.xml"), 1));
        QCOMPARE(readFile(QStringLiteral("other.xml")),
                 QByteArray("<other><home-index>1</home-index></other>"));
    }
};

VC_TEST_MAIN(TestWidgetOrderFiles)
#include "tst_WidgetOrderFiles.moc"
