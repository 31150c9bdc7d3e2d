#include "ContactsIceFile.h"
#include "ContactsTarvoxFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestContactsFiles : public QObject
{
    Q_OBJECT
private slots:
    void iceIsOneCommaJoinedUtf8Line()
    {
        QVERIFY(ContactsIceFile::write(QStringLiteral("ice"),
                                       {QStringLiteral("Anna"), QString::fromUtf8("Zoë 110")}));
        QCOMPARE(readFile(QStringLiteral("ice")), QByteArray("Anna,Zo\xc3\xab 110"));
        const ContactsIceRead r = ContactsIceFile::read(QStringLiteral("ice"));
        QCOMPARE(r.status, ContactsIceRead::Ok);
        QCOMPARE(r.contacts, QStringList({QStringLiteral("Anna"), QString::fromUtf8("Zoë 110")}));
        QVERIFY(ContactsIceFile::write(QStringLiteral("ice"), {}));
        QCOMPARE(readFile(QStringLiteral("ice")), QByteArray());
    }

    void iceReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("contacts");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("empty first line") << QByteArray("\nA,B") << QStringList();
        QTest::newRow("two commas") << QByteArray("A,,B") << QStringList({"A", "", "B"});
        QTest::newRow("second line ignored") << QByteArray("A\nB") << QStringList({"A"});

        // What is read and kept is bounded: a list of millions of commas
        // would otherwise cost gigabytes.
        QByteArray numbers;
        QStringList kept;
        for (int i = 0; i < MaxIceContacts + 50; ++i) {
            numbers += (i ? "," : "") + QByteArray::number(1000 + i);
            if (i < MaxIceContacts)
                kept << QString::number(1000 + i);
        }
        QTest::newRow("more contacts than are kept") << numbers << kept;
        QTest::newRow("as many contacts as are kept")
            << numbers.left(numbers.indexOf(',' + QByteArray::number(1000 + MaxIceContacts))) << kept;
        QTest::newRow("a megabyte of commas")
            << QByteArray(1024 * 1024, ',') << QStringList(QVector<QString>(MaxIceContacts).toList());
        QTest::newRow("a contact cut where reading stops")
            << "110,112," + QByteArray(MaxIceFileBytes, '9') << QStringList({"110", "112"});
        QTest::newRow("a line as long as what is read")
            << "110,112," + QByteArray(MaxIceFileBytes - 8, '9')
            << QStringList({"110", "112", QString(MaxIceFileBytes - 8, QLatin1Char('9'))});
    }
    void iceReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, contacts);
        writeFile(QStringLiteral("ice"), content);
        const ContactsIceRead r = ContactsIceFile::read(QStringLiteral("ice"));
        QCOMPARE(r.status, ContactsIceRead::Ok);
        QCOMPARE(r.contacts, contacts);
    }

    void missingIceIsTold()
    {
        QFile::remove(QStringLiteral("ice"));
        QCOMPARE(ContactsIceFile::read(QStringLiteral("ice")).status, ContactsIceRead::Missing);
        QVERIFY(!ContactsIceFile::write(QStringLiteral("no/dir/ice"), {}));
    }

    void tarvoxRoundTripAndRules()
    {
        QVERIFY(ContactsTarvoxFile::write(QStringLiteral("t.xml"), {QStringLiteral("1800"), true, false}));
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<config>\n"
                                    "    <bsinterval>1800</bsinterval>\n"
                                    "    <ldapvisible>1</ldapvisible>\n"
                                    "    <calllogvisible>0</calllogvisible>\n"
                                    "</config>\n";
        QCOMPARE(readFile(QStringLiteral("t.xml")), expected);
        writeFile(QStringLiteral("t.xml"),
                  "<config><ldapvisible>2</ldapvisible><calllogvisible>1</calllogvisible>"
                  "<bsinterval>abc</bsinterval></config>");
        ContactsTarvoxRead r = ContactsTarvoxFile::read(QStringLiteral("t.xml"));
        QVERIFY(r.ok);
        QVERIFY(!r.ldapVisible);
        QCOMPARE(*r.callLogVisible, true);
        QCOMPARE(*r.bsInterval, QStringLiteral("abc"));
        writeFile(QStringLiteral("t.xml"), "<other><bsinterval>9</bsinterval></other>");
        r = ContactsTarvoxFile::read(QStringLiteral("t.xml"));
        QVERIFY(!r.bsInterval);
    }
};

VC_TEST_MAIN(TestContactsFiles)
#include "tst_ContactsFiles.moc"
