/*
 * Runs every slot once per product, through initTestCase_data, on a ProductPage fixture that init
 * opens and cleanup closes. Slots drive the editor by object name with find(), add ice contacts
 * the way a user does with addIce(), and check the three files a save writes: the phonebook file
 * at path(), ice and tarvox_config.xml in tmpDir. Reads go through readFormerConfigFile or
 * setFormerValues, and prompt messages are checked through the fixture's prompt.
 * everyControlRoundTrips builds a second page with another() to read back what the first one
 * saved.
 */
#include "AppGlobals.h"
#include "ContactsIceFile.h"
#include "PageProducts.h"
#include "PhonebookPage.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The contacts page of every product: phonebook_config.xml (under the name
// an opened package gives), tarvox_config.xml and ice.
class TestContactsPageProducts : public QObject
{
    Q_OBJECT
    ProductPage<PhonebookPage> m_page{PageKind::Contacts};

    // Takes any root widget, so it also searches the second page built in everyControlRoundTrips.
    template <typename T> static T* find(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }
    // Searches the current fixture page's editor.
    template <typename T> T* find(const char* name) { return find<T>(m_page.editor, name); }
    QListWidget* ice() { return find<QListWidget>("iceListWidget"); }
    QString path() const { return m_page.path(); }
    // Goes through the same field and button a user does, so the Add rules and the prompt messages
    // apply.
    void addIce(const QString& text)
    {
        find<QLineEdit>("iceLineEdit")->setText(text);
        find<QPushButton>("iceAddButton")->click();
    }

private slots:
    // Global data: Qt runs each slot below once for every product row.
    void initTestCase_data() { addPageProductRows(); }
    void init() { m_page.open(); }
    void cleanup() { m_page.close(); }

    // The new page's save writes ice as an empty file, and a tarvox file with both views visible
    // and an interval of 1800.
    void newPageWritesTheThreeDefaultFiles()
    {
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        const QByteArray expected =
            readFile(QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(m_page.product->phonebookDefault));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(path()), expected);
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), QByteArray());
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/ice")));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/tarvox_config.xml")),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<config>\n"
                            "    <bsinterval>1800</bsinterval>\n"
                            "    <ldapvisible>1</ldapvisible>\n"
                            "    <calllogvisible>1</calllogvisible>\n"
                            "</config>\n"));
    }

    // Every control gets a value other than its default before the save, so a control that does
    // not round-trip shows up as its default in the second page.
    void everyControlRoundTrips()
    {
        find<QRadioButton>("tftpRadioButton")->setChecked(true);
        QVERIFY(!find<QRadioButton>("httpRadioButton")->isChecked());
        find<QLineEdit>("downloadServerLineEdit")->setText(QStringLiteral("tftp://10.0.0.9/a&b"));
        find<QCheckBox>("downloadReplaceCheckBox")->setChecked(true);
        find<QCheckBox>("downloadClearCheckBox")->setChecked(true);
        find<QComboBox>("downloadEncodingComboBox")->setCurrentIndex(1);
        // Index 5 is saved as <update-interval>720</update-interval> and reads back as "12 hour".
        find<QComboBox>("intervalComboBox")->setCurrentIndex(5);
        find<QCheckBox>("importReplaceCheckBox")->setChecked(true);
        find<QCheckBox>("importClearCheckBox")->setChecked(true);
        find<QComboBox>("importTypeComboBox")->setCurrentIndex(2);
        find<QComboBox>("importEncodingComboBox")->setCurrentIndex(1);
        find<QComboBox>("exportTypeComboBox")->setCurrentIndex(1);
        find<QComboBox>("exportEncodingComboBox")->setCurrentIndex(1);
        find<QCheckBox>("ldapCheckBox")->setChecked(false);
        find<QCheckBox>("callLogCheckBox")->setChecked(false);
        find<QLineEdit>("bsIntervalLineEdit")->setText(QStringLiteral("600"));
        addIce(QStringLiteral("Anna"));
        addIce(QStringLiteral("Jürgen 112"));
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        // "ü" is written as the two UTF-8 bytes C3 BC, and the list is one comma-joined line.
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), QByteArray("Anna,J\xc3\xbcrgen 112"));
        QVERIFY(readFile(path()).contains("<update-interval>720</update-interval>"));
        QVERIFY(readFile(path()).contains("<iceContacts>1</iceContacts>"));

        // A second page on the same files, which reads them and then counts as saved.
        const std::unique_ptr<Setting> opened = m_page.another();
        opened->readFormerConfigFile();
        QWidget* page = opened->widget();
        QVERIFY(find<QRadioButton>(page, "tftpRadioButton")->isChecked());
        QCOMPARE(find<QLineEdit>(page, "downloadServerLineEdit")->text(),
                 QStringLiteral("tftp://10.0.0.9/a&b"));
        QVERIFY(find<QCheckBox>(page, "downloadReplaceCheckBox")->isChecked());
        QVERIFY(find<QCheckBox>(page, "downloadClearCheckBox")->isChecked());
        QCOMPARE(find<QComboBox>(page, "downloadEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QCOMPARE(find<QComboBox>(page, "intervalComboBox")->currentIndex(), 5);
        QCOMPARE(find<QComboBox>(page, "intervalComboBox")->currentText(), QStringLiteral("12 hour"));
        QVERIFY(find<QCheckBox>(page, "importReplaceCheckBox")->isChecked());
        QVERIFY(find<QCheckBox>(page, "importClearCheckBox")->isChecked());
        QCOMPARE(find<QComboBox>(page, "importTypeComboBox")->currentText(), QStringLiteral("csv"));
        QCOMPARE(find<QComboBox>(page, "importEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QCOMPARE(find<QComboBox>(page, "exportTypeComboBox")->currentText(), QStringLiteral("vcard"));
        QCOMPARE(find<QComboBox>(page, "exportEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QVERIFY(!find<QCheckBox>(page, "ldapCheckBox")->isChecked());
        QVERIFY(!find<QCheckBox>(page, "callLogCheckBox")->isChecked());
        QCOMPARE(find<QLineEdit>(page, "bsIntervalLineEdit")->text(), QStringLiteral("600"));
        QCOMPARE(page->findChild<PhonebookPage*>()->iceContacts(),
                 QStringList({QStringLiteral("Anna"), QStringLiteral("Jürgen 112")}));
        QVERIFY(opened->isSaved());
    }

    void iceAddRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldAfter");
        // An empty text adds nothing and says nothing; a leading blank or a different case makes a
        // distinct contact. A repeat is refused with a message and the field cleared, while a
        // comma is refused with the text left in the field for correcting.
        QTest::newRow("empty") << "" << QStringList({"Anna"}) << ""
                               << "";
        QTest::newRow("leading blank") << " Anna" << QStringList({"Anna", " Anna"}) << ""
                                       << "";
        QTest::newRow("other case") << "anna" << QStringList({"Anna", "anna"}) << ""
                                    << "";
        QTest::newRow("repeated") << "Anna" << QStringList({"Anna"}) << "The ice contacts can't be repeated"
                                  << "";
        QTest::newRow("comma") << "Bob, home" << QStringList({"Anna"})
                               << "The ice contacts can't contain a comma"
                               << "Bob, home";
    }
    void iceAddRules()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QFETCH(QString, fieldAfter);
        addIce(QStringLiteral("Anna"));
        // Cleared after the first add, so lastText only reflects the second add, and is empty when
        // that add says nothing.
        m_page.prompt->clear();
        addIce(text);
        QCOMPARE(m_page.editor->iceContacts(), rows);
        QCOMPARE(m_page.prompt->lastText(), message);
        QCOMPARE(find<QLineEdit>("iceLineEdit")->text(), fieldAfter);
    }

    // What the editor takes, Open gives back: Add stops where the file read
    // stops, by count or by bytes. The list up to the last few contacts
    // comes from a file, as typing thousands would take long.
    void iceListStopsWhereOpenStops_data()
    {
        // By count: MaxIceContacts + 1 entries of 8 characters. By bytes: 61 entries of
        // MaxIceFileBytes / 60 characters each, so the text, with its commas, passes the byte
        // bound first.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        QTest::newRow("by count") << int(MaxIceContacts) << 8;
        QTest::newRow("by bytes") << 60 << int(MaxIceFileBytes / 60);
    }
    void iceListStopsWhereOpenStops()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        QStringList typed;
        // The loop stops at count + 1 entries, zero-padded, e.g. "00000000", "00000001" for length
        // 8, so every entry is distinct.
        for (int i = 0; typed.size() <= count; ++i)
            typed << QString::number(i).rightJustified(length, QLatin1Char('0'));
        const int fromFile = typed.size() - 3;
        // The save writes the phonebook file, whose read must succeed before the ice file is read,
        // as brokenPhonebookFileStopsTheOtherReads shows.
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(ContactsIceFile::write(tmpDir + QStringLiteral("/ice"), typed.mid(0, fromFile)));
        m_page.setting->readFormerConfigFile();
        QCOMPARE(m_page.editor->iceContacts().size(), fromFile);
        for (const QString& text : typed.mid(fromFile))
            addIce(text);
        const QStringList kept = m_page.editor->iceContacts();
        QVERIFY(kept.size() < typed.size());
        // Add stopped at the bound and refused the rest, so the list kept is a prefix of what was
        // typed.
        QCOMPARE(kept, typed.mid(0, kept.size()));
        QCOMPARE(m_page.prompt->lastText(),
                 QStringLiteral("The ice list is full: it keeps at most %1 contacts of %2 KB in all")
                     .arg(MaxIceContacts)
                     .arg(MaxIceFileBytes / 1024));
        // What Add kept is saved and read back unchanged.
        QVERIFY(m_page.setting->saveResult());
        m_page.setting->readFormerConfigFile();
        QCOMPARE(m_page.editor->iceContacts(), kept);
    }

    void iceEditsMarkThePageUnsaved()
    {
        // A refused add, a repeat and a Delete with no row selected do not count as edits; only a
        // successful add or delete marks the page unsaved.
        addIce(QStringLiteral("a,b")); // refused: no edit
        QVERIFY(m_page.editor->iceContacts().isEmpty());
        QVERIFY(m_page.setting->isSaved());
        addIce(QStringLiteral("Anna"));
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        addIce(QStringLiteral("Anna")); // refused: no edit
        QVERIFY(m_page.setting->isSaved());
        find<QPushButton>("iceDeleteButton")->click(); // nothing selected
        QVERIFY(m_page.setting->isSaved());
        ice()->setCurrentRow(0);
        find<QPushButton>("iceDeleteButton")->click();
        QVERIFY(m_page.editor->iceContacts().isEmpty());
        QVERIFY(!m_page.setting->isSaved());
    }

    void emptyRowFromAFileCannotBeDeleted()
    {
        QVERIFY(m_page.setting->saveResult());
        writeFile(tmpDir + QStringLiteral("/ice"), "A,,B");
        m_page.setting->readFormerConfigFile();
        QCOMPARE(m_page.editor->iceContacts(), QStringList({"A", "", "B"}));
        // The empty middle row is selected, and Delete leaves all three rows in place.
        ice()->item(1)->setSelected(true);
        find<QPushButton>("iceDeleteButton")->click();
        QCOMPARE(ice()->count(), 3);
    }

    void anEmptyIceFileClearsTheRows()
    {
        addIce(QStringLiteral("Anna"));
        QVERIFY(m_page.setting->saveResult());
        addIce(QStringLiteral("Bob"));
        writeFile(tmpDir + QStringLiteral("/ice"), "");
        // Reads back the saved files: the empty ice file drops both the saved Anna and the unsaved
        // Bob.
        m_page.setting->setFormerValues();
        QVERIFY(m_page.editor->iceContacts().isEmpty());
        QVERIFY(m_page.setting->isSaved());
    }

    void undoDropsAddedContacts()
    {
        QVERIFY(m_page.setting->saveResult());
        addIce(QStringLiteral("Anna"));
        find<QComboBox>("intervalComboBox")->setCurrentIndex(3);
        // Going back to the saved files drops the unsaved contact and returns the interval to
        // index 0, leaving the page saved.
        m_page.setting->setFormerValues();
        QVERIFY(m_page.editor->iceContacts().isEmpty());
        QCOMPARE(find<QComboBox>("intervalComboBox")->currentIndex(), 0);
        QVERIFY(m_page.setting->isSaved());
    }

    void readsAPackagesFiles()
    {
        find<QComboBox>("intervalComboBox")->setCurrentIndex(2);
        addIce(QStringLiteral("stale"));
        // The root element's name is not checked. An interval of 60 and an export type of 9 are
        // values the page does not offer, and "import" in lower case is not read as an Import
        // section.
        writeFile(path(), "<any><Download><rm-redup>yes</rm-redup><update-interval>60</update-interval>"
                          "</Download><ImportExport type=\"import\"><file-type>2</file-type></ImportExport>"
                          "<ImportExport type=\"Export\"><file-type>9</file-type></ImportExport></any>");
        writeFile(tmpDir + QStringLiteral("/ice"), "a,,b");
        // Under a root other than config this is not read, so the LDAP box keeps its default tick.
        writeFile(tmpDir + QStringLiteral("/tarvox_config.xml"),
                  "<other><ldapvisible>0</ldapvisible></other>");
        m_page.setting->readFormerConfigFile();
        // The extended format knows only 0, 1 and 2 there.
        QCOMPARE(find<QCheckBox>("downloadReplaceCheckBox")->isChecked(), !m_page.product->extendedContacts);
        QCOMPARE(find<QComboBox>("intervalComboBox")->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("importTypeComboBox")->currentIndex(), 0);
        QCOMPARE(find<QComboBox>("exportTypeComboBox")->currentIndex(), 0);
        QCOMPARE(m_page.editor->iceContacts(),
                 QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
        QVERIFY(find<QCheckBox>("ldapCheckBox")->isChecked());
        QVERIFY(m_page.setting->isSaved());
    }

    // An interval the page does not offer, an unknown encoding and file type 7 each keep the
    // choice made before the read.
    void readingKeepsWhatTheFileCannotSay()
    {
        find<QComboBox>("intervalComboBox")->setCurrentIndex(2);
        find<QComboBox>("importEncodingComboBox")->setCurrentIndex(1);
        find<QComboBox>("importTypeComboBox")->setCurrentIndex(1);
        writeFile(path(), "<phonebook-config><Download><update-interval>60</update-interval></Download>"
                          "<ImportExport type=\"Import\"><file-encoding>latin1</file-encoding>"
                          "<file-type>7</file-type></ImportExport></phonebook-config>");
        m_page.setting->readFormerConfigFile();
        QCOMPARE(find<QComboBox>("intervalComboBox")->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("importEncodingComboBox")->currentIndex(), 1);
        QCOMPARE(find<QComboBox>("importTypeComboBox")->currentIndex(), 1);
    }

    void brokenPhonebookFileStopsTheOtherReads()
    {
        // The phonebook file is not valid XML, so the read stops before ice: the unsaved "kept"
        // stays, and the page stays unsaved.
        addIce(QStringLiteral("kept"));
        writeFile(path(), "<phonebook-config>");
        writeFile(tmpDir + QStringLiteral("/ice"), "other");
        m_page.setting->readFormerConfigFile();
        QCOMPARE(m_page.editor->iceContacts(), QStringList({QStringLiteral("kept")}));
        QVERIFY(!m_page.setting->isSaved());
    }

    void unwritablePhonebookWritesNothing()
    {
        // A missing directory makes the phonebook write fail, and a failed save then writes
        // neither ice nor tarvox_config.xml.
        m_page.setting->filePath = QStringLiteral("no/dir/phonebook_config.xml");
        QVERIFY(!m_page.setting->saveResult());
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/ice")));
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/tarvox_config.xml")));
    }

    void failedIceWriteIsReported()
    {
        addIce(QStringLiteral("Anna"));
        // A directory at the ice path makes that one write fail after the phonebook file is
        // written.
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/ice")));
        m_page.checkSaveFails();
    }

    // The contacts file name comes from the opened package's menu.xml.
    void packageNamedFileStaysInTheWorkingTree_data() { addFormerNameRows(); }
    void packageNamedFileStaysInTheWorkingTree()
    {
        QFETCH(QString, former);
        QFETCH(bool, bare);
        // The fixture must take a package-given name before the rows' names are tried.
        QVERIFY(m_page.formerNameTaken());
        m_page.checkFormerNameUse(m_page.rereadWithFormerName(former, bare), former, bare);
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        find<QComboBox>("intervalComboBox")->setCurrentIndex(4);
        find<QComboBox>("exportTypeComboBox")->setCurrentIndex(2);
        QVERIFY(m_page.setting->saveResult());
        // Sent synchronously to the editor, so the retranslation has run before the checks; index
        // 2 of the export type box shows "csv".
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.editor, &change);
        QCOMPARE(find<QComboBox>("intervalComboBox")->currentIndex(), 4);
        QCOMPARE(find<QComboBox>("exportTypeComboBox")->currentText(), QStringLiteral("csv"));
        QVERIFY(m_page.setting->isSaved());
    }
};

VC_TEST_MAIN(TestContactsPageProducts)
#include "tst_ContactsPageProducts.moc"
