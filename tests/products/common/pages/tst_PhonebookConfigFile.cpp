/*
 * Tests `PhonebookConfigFile` writing and reading. A config with the three encodings and the
 * update interval set must write byte for byte the stored default file. A zero download mode
 * leaves its element out. On reading, each field is present only when its group and value are
 * accepted. `ok` is false for a missing or unparsable file, and writing fails when the folder does
 * not exist.
 */
#include "PhonebookConfigFile.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>

class TestPhonebookConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheDefaultFile()
    {
        PhonebookConfig c;
        c.downloadEncoding = c.importEncoding = c.exportEncoding = QStringLiteral("UTF-8");
        c.updateInterval = QStringLiteral("0");
        QVERIFY(PhonebookConfigFile::write(QStringLiteral("p.xml"), c));
        // The test first checks that the expected file is non-empty, so a missing test-data file
        // cannot pass by comparing two empty outputs.
        const QByteArray expected = readFile(QStringLiteral(VC_TESTDATA_DIR "/page_phonebook_default.xml"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(QStringLiteral("p.xml")), expected);
    }

    void noDownloadModeLeavesTheElementOut()
    {
        PhonebookConfig c;
        c.downloadMode = 0;
        QVERIFY(PhonebookConfigFile::write(QStringLiteral("p.xml"), c));
        QVERIFY(!readFile(QStringLiteral("p.xml")).contains("download-mode"));
    }

    void readRulesDifferByGroup()
    {
        // Expected reading: in Download, the mode 3 is not taken, while rm-redup and clear-old
        // are. Under type "Import", rm-redup is not taken. The lowercase "import" group and the
        // untyped group do not replace file-type 2. Export file-type "abc" reads as 0.
        writeFile(
            QStringLiteral("r.xml"),
            "<x><Download><download-mode>3</download-mode><rm-redup>yes</rm-redup><clear-old>0</clear-old>"
            "<update-interval>60</update-interval></Download>"
            "<ImportExport type=\"Import\"><rm-redup>yes</rm-redup><clear-old>1</clear-old>"
            "<file-type>2</file-type></ImportExport>"
            "<ImportExport type=\"import\"><file-type>1</file-type></ImportExport>"
            "<ImportExport><file-type>1</file-type></ImportExport>"
            "<ImportExport type=\"Export\"><file-type>abc</file-type><file-encoding>GBK</file-encoding>"
            "</ImportExport><iceContacts>1</iceContacts></x>");
        const PhonebookConfigRead r = PhonebookConfigFile::read(QStringLiteral("r.xml"));
        QVERIFY(r.ok);
        QVERIFY(!r.downloadMode);
        QCOMPARE(*r.downloadReplace, true);
        QCOMPARE(*r.downloadClear, false);
        QCOMPARE(*r.updateInterval, QStringLiteral("60"));
        QVERIFY(!r.importReplace);
        QCOMPARE(*r.importClear, true);
        QCOMPARE(*r.importType, 2);
        QCOMPARE(*r.exportType, 0);
        QCOMPARE(*r.exportEncoding, QStringLiteral("GBK"));
        QVERIFY(!r.downloadUrl);
    }

    void badFilesFail()
    {
        QVERIFY(!PhonebookConfigFile::read(QStringLiteral("missing.xml")).ok);
        writeFile(QStringLiteral("bad.xml"), "<phonebook-config>");
        QVERIFY(!PhonebookConfigFile::read(QStringLiteral("bad.xml")).ok);
        // The path's folder does not exist, so writing a default-constructed config must fail.
        QVERIFY(!PhonebookConfigFile::write(QStringLiteral("no/dir/p.xml"), {}));
    }
};

VC_TEST_MAIN(TestPhonebookConfigFile)
#include "tst_PhonebookConfigFile.moc"
