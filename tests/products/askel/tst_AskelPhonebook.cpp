// The Askel contacts page: its default file, values written and read back,
// the odd values a package may hold, and what makes the page unsaved.
#include "AskelPhonebookFile.h"
#include "Askel_PhonebookSetting.h"
#include "Askel_PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kFile = QStringLiteral("tmp/phonebook_config.xml");

// Builds a whole file around body: an XML declaration, then body inside an element named root.
// Passing another root lets a row check that the page still reads children under a foreign root.
// Example: phonebookFile("") gives the declaration followed by
// "<phonebook-config></phonebook-config>".
QByteArray phonebookFile(const QByteArray& body, const QByteArray& root = "phonebook-config")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + body + "</" + root + ">\n";
}

// mode, url, rm-redup, clear-old, interval as one text.
QString shown(const Askel_PhonebookWidget& page)
{
    // The five values are joined with "|" so that each data row compares one string, and the two
    // flags print as 0 or 1. Example: mode 1, url "u", both flags true and interval "7" give
    // "1|u|1|1|7". The interval stays text, which lets the "abc" row show through unchanged.
    const AskelPhonebookValues v = page.values();
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(v.downloadMode)
        .arg(v.downloadUrl)
        .arg(int(v.replaceDuplicates))
        .arg(int(v.clearOld))
        .arg(v.updateInterval);
}

} // namespace

class TestAskelPhonebook : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts with a working tree that
    // has just been prepared.
    void init() { QVERIFY(freshWorkingTree()); }

    void defaultFile()
    {
        // widget() is called before phonebookWidget() hands back the page, the same order the
        // screen display test uses.
        Askel::Askel_PhonebookSetting setting(kFile, "Phonebook Setting");
        setting.widget();
        Askel_PhonebookWidget* page = setting.phonebookWidget();
        QVERIFY(page->httpRadioButton->isChecked());
        QVERIFY(page->downloadUrlLineEdit->isEnabled());
        // A fresh setting already counts as saved. saveResult then writes the defaults: mode 2
        // (HTTP, matching the checked radio button), an empty url, both flags 0 and interval 0,
        // each child indented four spaces.
        QVERIFY(setting.isSaved());
        QVERIFY(setting.saveResult());
        QCOMPARE(readFile(kFile), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<phonebook-config>\n"
                                             "    <download-mode>2</download-mode>\n"
                                             "    <download-url></download-url>\n"
                                             "    <rm-redup>0</rm-redup>\n"
                                             "    <clear-old>0</clear-old>\n"
                                             "    <update-interval>0</update-interval>\n"
                                             "</phonebook-config>\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("readBack");
        // In off mode the url is still written and read back; switching off does not blank it.
        QTest::newRow("off") << 0 << "tftp://a" << false << true << "5"
                             << "0|tftp://a|0|1|5";
        QTest::newRow("tftp") << 1 << "" << true << false << "60"
                              << "1||1|0|60";
        // '&', '<', '>' and 'ü' survive the write and the read, so the writer escapes markup. The
        // grouped "1,000" comes back as "1000".
        QTest::newRow("http, marked-up url") << 2 << "http://x/?a=1&b=<2>&c=ü" << true << true << "1,000"
                                             << "2|http://x/?a=1&b=<2>&c=ü|1|1|1000";
        // An emptied interval reads back as 0.
        QTest::newRow("emptied interval") << 2 << "u" << false << false << ""
                                          << "2|u|0|0|0";
    }
    void roundTrip()
    {
        QFETCH(int, mode);
        QFETCH(QString, url);
        QFETCH(bool, replace);
        QFETCH(bool, clear);
        QFETCH(QString, interval);
        QFETCH(QString, readBack);
        Askel_PhonebookWidget page;
        // The values go in the order mode, url, replace, clear, interval. Setting them leaves the
        // page unsaved until a write succeeds.
        page.setValues({mode, url, replace, clear, interval});
        QVERIFY(!page.isSaved());
        QVERIFY(page.writePhonebookFile(kFile));
        QVERIFY(page.isSaved());
        Askel_PhonebookWidget other;
        // The second page starts in off mode, so the mode it shows can only have come from the
        // file.
        other.offRadioButton->setChecked(true);
        other.readPhonebookFile(kFile);
        QCOMPARE(shown(other), readBack);
        // A successful read leaves the page saved.
        QVERIFY(other.isSaved());
    }

    // Odd files from a package, read over a page showing TFTP, "u", both
    // boxes checked and "7".
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<bool>("saved");
        // The root is named "x", yet the mode 0 and rm-redup 0 inside it are still taken. The
        // root's name is not checked.
        QTest::newRow("other root") << phonebookFile("<download-mode>0</download-mode><rm-redup>0</rm-redup>",
                                                     "x")
                                    << "0|u|0|1|7" << true;
        QTest::newRow("root only") << phonebookFile("") << "1|u|1|1|7" << true;
        QTest::newRow("unknown mode")
            << phonebookFile("<download-mode>3</download-mode>") << "1|u|1|1|7" << true;
        // Only the text "0" unchecks a box. Both "no" and an empty element leave it checked.
        QTest::newRow("only 0 unchecks")
            << phonebookFile("<rm-redup>no</rm-redup><clear-old/>") << "1|u|1|1|7" << true;
        QTest::newRow("later element wins")
            << phonebookFile("<download-url>a</download-url><download-url>b</download-url>") << "1|b|1|1|7"
            << true;
        QTest::newRow("interval not checked")
            << phonebookFile("<update-interval>abc</update-interval>") << "1|u|1|1|abc" << true;
        // Only direct children of the root count. A deeper download-url changes nothing.
        QTest::newRow("nested elements ignored")
            << phonebookFile("<g><download-url>deep</download-url></g>") << "1|u|1|1|7" << true;
        // For a missing file, or one that does not parse, the values stay as they were. The page
        // also stays unsaved, as setValues left it.
        QTest::newRow("missing file") << QByteArray() << "1|u|1|1|7" << false;
        QTest::newRow("not well-formed") << QByteArray("<phonebook-config>") << "1|u|1|1|7" << false;
    }
    void oddFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, readBack);
        QFETCH(bool, saved);
        Askel_PhonebookWidget page;
        // These start values make the page unsaved before the read, so a read that succeeds is
        // what turns it saved.
        page.setValues({1, "u", true, true, "7"});
        if (!content.isEmpty())
            writeFile(kFile, content);
        page.readPhonebookFile(kFile);
        QCOMPARE(shown(page), readBack);
        QCOMPARE(page.isSaved(), saved);
        // Only the "interval not checked" row ends in abc. For it, the unchecked text must also be
        // written back exactly.
        if (readBack.endsWith("abc")) {
            QVERIFY(page.writePhonebookFile(kFile));
            QVERIFY(readFile(kFile).contains("<update-interval>abc</update-interval>"));
        }
    }

    void offDisablesTheUrl()
    {
        Askel_PhonebookWidget page;
        page.downloadUrlLineEdit->setText("http://keep");
        // Off disables only the url label and field. The interval and the boxes stay usable, and
        // the url text is kept and written.
        page.offRadioButton->setChecked(true);
        QVERIFY(!page.downloadUrlLabel->isEnabled());
        QVERIFY(!page.downloadUrlLineEdit->isEnabled());
        QVERIFY(page.updateIntervalLineEdit->isEnabled());
        QVERIFY(page.rmRedupCheckBox->isEnabled());
        QVERIFY(page.writePhonebookFile(kFile));
        QVERIFY(readFile(kFile).contains("<download-url>http://keep</download-url>"));
        page.tftpRadioButton->setChecked(true);
        QVERIFY(page.downloadUrlLineEdit->isEnabled());
        QVERIFY(page.downloadUrlLabel->isEnabled());
        // The page was saved by the write at the top. Changing the mode radio button alone makes
        // it unsaved again.
        QVERIFY(!page.isSaved());
    }

    // The interval takes plain minutes up to the largest int, nothing above.
    void intervalLimit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("top") << "2147483647"
                             << "2147483647";
        // Ten nines: the tenth keystroke would pass 2147483647 and is refused, so nine remain.
        QTest::newRow("above the top") << "9999999999"
                                       << "999999999";
        QTest::newRow("grouped") << "1,000"
                                 << "1000";
        // The minus sign is refused and the digit after it is kept.
        QTest::newRow("negative") << "-5"
                                  << "5";
    }
    void intervalLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Askel_PhonebookWidget page;
        // The field is cleared first, so the typed keys are not added to whatever the page starts
        // with.
        page.updateIntervalLineEdit->clear();
        QTest::keyClicks(page.updateIntervalLineEdit, typed);
        QCOMPARE(page.updateIntervalLineEdit->text(), kept);
    }

    // A file that cannot be written fails the save and leaves the page unsaved.
    void failedWrite()
    {
        Askel_PhonebookWidget page;
        page.clearOldCheckBox->setChecked(true);
        // mkpath makes a directory at the file's own path, so the write there must fail. The
        // clear-old click made the page unsaved, and it stays so.
        QVERIFY(QDir().mkpath(kFile));
        QVERIFY(!page.writePhonebookFile(kFile));
        QVERIFY(!page.isSaved());
    }
};

VC_TEST_MAIN(TestAskelPhonebook)
#include "tst_AskelPhonebook.moc"
