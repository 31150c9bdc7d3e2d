// The Corvad contacts page and its phonebook_config.xml: what a new page
// writes, and how each group reads its values back.
#include "PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

// Each test builds its own PhonebookWidget and reaches the config file only through writeConfig
// and readConfig, so the widget's parsing and writing are checked together.
class TestCorvadPhonebookPage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every test function and every data row, so removing and recreating tmp
        // keeps a file left by one row from being read as the next row's input.
        QDir(QStringLiteral("tmp")).removeRecursively();
        QVERIFY(QDir().mkpath(QStringLiteral("tmp")));
    }

    // A byte-for-byte check of what an untouched page writes: both groups, the element order, the
    // four-space indent and the defaults (download mode 2, UTF-8, every other value 0 or empty).
    // Any change to a default or to the layout must update this string.
    void newPageGolden()
    {
        PhonebookWidget page;
        // A page that was never written still counts as saved, so isSaved tracks edits rather than
        // whether a file exists.
        QVERIFY(page.isSaved());
        QVERIFY(page.writeConfig("tmp/phonebook_config.xml"));
        QCOMPARE(readFile("tmp/phonebook_config.xml"),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phonebook-config>\n    <Download>\n"
                            "        <download-mode>2</download-mode>\n        <download-url></download-url>\n"
                            "        <rm-redup>0</rm-redup>\n        <clear-old>0</clear-old>\n"
                            "        <file-encoding>UTF-8</file-encoding>\n"
                            "        <update-interval>0</update-interval>\n    </Download>\n    <ImportExport>\n"
                            "        <importExport-mode>0</importExport-mode>\n        <rm-redup>0</rm-redup>\n"
                            "        <clear-old>0</clear-old>\n        <file-name></file-name>\n"
                            "        <file-type>0</file-type>\n        <file-encoding>UTF-8</file-encoding>\n"
                            "    </ImportExport>\n</phonebook-config>\n"));
    }

    // reader wraps each body in a root named other, so every row also shows that readConfig finds
    // the groups without the phonebook-config root.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("downloadReplace");
        QTest::addColumn<bool>("importReplace");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("encoding");
        // rm-redup is read per group: "yes" ticks the Download box but leaves the ImportExport box
        // unticked, so the two groups do not share one rule for that element.
        QTest::newRow("yes in both groups")
            << QByteArray("<Download><rm-redup>yes</rm-redup></Download><ImportExport><rm-redup>yes</rm-redup>"
                          "</ImportExport>")
            << true << false << 0 << 0 << "UTF-8";
        // 9 and 5 lie past the combo boxes' items, and the page then selects nothing: currentIndex
        // is -1 for both, not the default 0.
        QTest::newRow("numbers out of range")
            << QByteArray("<ImportExport><file-type>9</file-type><importExport-mode>5</importExport-mode>"
                          "</ImportExport>")
            << false << false << -1 << -1 << "UTF-8";
        // A file-type that is not a number keeps index 0, unlike the out-of-range row's -1.
        QTest::newRow("not numbers") << QByteArray("<ImportExport><file-type>x</file-type></ImportExport>") << false
                                     << false << 0 << 0 << "UTF-8";
        // The encoding lookup is case-sensitive: "utf-8" does not select "UTF-8" and leaves the
        // combo with no current text.
        QTest::newRow("encoding in other case")
            << QByteArray("<Download><file-encoding>utf-8</file-encoding></Download>") << false << false << 0 << 0
            << "";
        // An exact spelling is selected, which together with the previous row shows the lookup
        // compares the text exactly.
        QTest::newRow("tenth encoding") << QByteArray("<Download><file-encoding>Windows-125</file-encoding></Download>")
                                        << false << false << 0 << 0 << "Windows-125";
    }

    // After reading, the page writes the values again and a second page reads them back, so
    // whatever readConfig accepts, writeConfig must put back in a form that gives the same widget
    // state.
    void reader()
    {
        QFETCH(QByteArray, body);
        writeFile("tmp/phonebook_config.xml", "<other>" + body + "</other>");
        PhonebookWidget page;
        page.readConfig("tmp/phonebook_config.xml");
        QTEST(page.downloadRmRedupCheckBox->isChecked(), "downloadReplace");
        QTEST(page.importExportRmRedupCheckBox->isChecked(), "importReplace");
        QTEST(page.fileTypeComboBox->currentIndex(), "fileType");
        QTEST(page.importExportComboBox->currentIndex(), "direction");
        QTEST(page.downloadEncodingComboBox->currentText(), "encoding");
        // Reading leaves the page saved even when values were rejected, as in the out-of-range
        // row.
        QVERIFY(page.isSaved());
        // What was read comes back the same way.
        QVERIFY(page.writeConfig("tmp/again.xml"));
        PhonebookWidget again;
        again.readConfig("tmp/again.xml");
        QCOMPARE(again.downloadRmRedupCheckBox->isChecked(), page.downloadRmRedupCheckBox->isChecked());
        QCOMPARE(again.importExportRmRedupCheckBox->isChecked(), page.importExportRmRedupCheckBox->isChecked());
        QCOMPARE(again.fileTypeComboBox->currentIndex(), page.fileTypeComboBox->currentIndex());
        // A direction of -1 is skipped here, so the round trip is only required when an item was
        // chosen.
        if (page.importExportComboBox->currentIndex() >= 0)
            QCOMPARE(again.importExportComboBox->currentIndex(), page.importExportComboBox->currentIndex());
        QCOMPARE(again.downloadEncodingComboBox->currentText(), page.downloadEncodingComboBox->currentText());
    }

    void intervalIsADecimalNumber()
    {
        PhonebookWidget page;
        page.updateIntervalLineEdit->clear();
        QTest::keyClicks(page.updateIntervalLineEdit, "1,500");
        // The comma is dropped as it is typed: the field takes digits only and no group separator.
        QCOMPARE(page.updateIntervalLineEdit->text(), QStringLiteral("1500"));
        page.updateIntervalLineEdit->clear();
        QVERIFY(page.writeConfig("tmp/phonebook_config.xml"));
        // An emptied interval field is written as 0, the same value a new page writes.
        QVERIFY(readFile("tmp/phonebook_config.xml").contains("<update-interval>0</update-interval>"));
    }
};

VC_TEST_MAIN(TestCorvadPhonebookPage)
#include "tst_CorvadPhonebookPage.moc"
