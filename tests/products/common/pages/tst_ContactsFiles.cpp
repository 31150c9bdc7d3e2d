/*
 * Tests the two file helpers on their own, with files in the working directory. ContactsIceFile
 * writes the ice list as one comma-joined UTF-8 line and reads it back within the bounds
 * MaxIceContacts and MaxIceFileBytes, refusing the whole file beyond them. iceReading checks,
 * through an OutsideFileWatch held around the read, that each refusal is reported exactly once,
 * and that fits() accepts every list that reads back. ContactsTarvoxFile writes a fixed-layout
 * config and reads its three values in any element order.
 */
#include "ContactsIceFile.h"
#include "ContactsTarvoxFile.h"
#include "OutsideFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestContactsFiles : public QObject
{
    Q_OBJECT
private slots:
    // "ë" is written as the two UTF-8 bytes C3 AB, with no line break after the line; writing an
    // empty list then leaves a zero-byte file.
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
        QTest::addColumn<bool>("read"); // false: refused whole, and noted for the Open
        QTest::addColumn<QStringList>("contacts");
        QTest::newRow("empty") << QByteArray() << true << QStringList();
        // Only the first line counts, so a leading line break yields no contacts, even though the
        // file is not empty.
        QTest::newRow("empty first line") << QByteArray("\nA,B") << true << QStringList();
        QTest::newRow("two commas") << QByteArray("A,,B") << true << QStringList({"A", "", "B"});
        QTest::newRow("second line ignored") << QByteArray("A\nB") << true << QStringList({"A"});

        // What is read is bounded: a list of millions of commas would
        // otherwise cost gigabytes. Past the bound nothing is kept, so that
        // no save can make a cut list final.
        QByteArray numbers;
        QStringList all;
        // Exactly MaxIceContacts entries, "1000,1001,1002,…", each one a distinct number.
        for (int i = 0; i < MaxIceContacts; ++i) {
            numbers += (i ? "," : "") + QByteArray::number(1000 + i);
            all << QString::number(1000 + i);
        }
        QTest::newRow("as many contacts as the bound") << numbers << true << all;
        QTest::newRow("one contact more than the bound") << numbers + ",9" << false << QStringList();
        // A trailing comma adds an empty contact, which counts against the bound like any other.
        QTest::newRow("one empty contact more than the bound") << numbers + "," << false << QStringList();
        // 1048576 commas split into 1048577 empty contacts.
        QTest::newRow("a megabyte of commas") << QByteArray(1024 * 1024, ',') << false << QStringList();
        // "110,112," is 8 bytes, so this line is exactly MaxIceFileBytes long; the next row is one
        // byte longer.
        QTest::newRow("a line as long as the bound")
            << "110,112," + QByteArray(MaxIceFileBytes - 8, '9') << true
            << QStringList({"110", "112", QString(MaxIceFileBytes - 8, QLatin1Char('9'))});
        QTest::newRow("a line one byte longer than the bound")
            << "110,112," + QByteArray(MaxIceFileBytes - 7, '9') << false << QStringList();
    }
    void iceReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(QStringList, contacts);
        writeFile(QStringLiteral("ice"), content);
        ContactsIceRead r;
        QStringList failures;
        {
            // The watch is scoped to the read alone and is destroyed at the end of the block,
            // after its failures are copied out.
            const OutsideFileWatch watch;
            r = ContactsIceFile::read(QStringLiteral("ice"));
            failures = watch.failures();
        }
        // A refusal gives Unreadable with an empty list and exactly one failure whose text starts
        // with the file name.
        QCOMPARE(r.status, read ? ContactsIceRead::Ok : ContactsIceRead::Unreadable);
        QCOMPARE(r.contacts, contacts);
        QCOMPARE(failures.size(), read ? 0 : 1);
        if (!read)
            QVERIFY2(failures.first().startsWith(QStringLiteral("ice: ")), qPrintable(failures.first()));
        // What the editor may hold is exactly what is read back.
        if (read)
            QVERIFY(ContactsIceFile::fits(contacts));
    }

    void missingIceIsTold()
    {
        QFile::remove(QStringLiteral("ice"));
        // A missing file has its own status, apart from Unreadable, and a write into a directory
        // that does not exist fails.
        QCOMPARE(ContactsIceFile::read(QStringLiteral("ice")).status, ContactsIceRead::Missing);
        QVERIFY(!ContactsIceFile::write(QStringLiteral("no/dir/ice"), {}));
    }

    void tarvoxRoundTripAndRules()
    {
        // The arguments are the interval text, then LDAP, then call log; true and false are
        // written as 1 and 0 in the fixed layout shown.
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
        // The elements are read in any order; an ldapvisible of 2 is not taken as visible, and a
        // bsinterval that is no number is kept as text.
        ContactsTarvoxRead r = ContactsTarvoxFile::read(QStringLiteral("t.xml"));
        QVERIFY(r.ok);
        QVERIFY(!r.ldapVisible);
        QCOMPARE(*r.callLogVisible, true);
        QCOMPARE(*r.bsInterval, QStringLiteral("abc"));
        writeFile(QStringLiteral("t.xml"), "<other><bsinterval>9</bsinterval></other>");
        // Under a root other than config, nothing is read, not even a well-formed bsinterval.
        r = ContactsTarvoxFile::read(QStringLiteral("t.xml"));
        QVERIFY(!r.bsInterval);
    }
};

VC_TEST_MAIN(TestContactsFiles)
#include "tst_ContactsFiles.moc"
