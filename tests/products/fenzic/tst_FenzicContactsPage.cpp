/*
 * Drives the Fenzic contacts settings page through its widgets and checks what it saves to and
 * reads back from three files in tmpDir: the phonebook XML, a comma-separated ice list and a
 * tarvox XML. init gives each test a fresh directory, a ScriptedPrompt that captures message
 * boxes, and a Fenzic_PhonebookSetting whose widget tree holds the Fenzic_PhonebookWidget under
 * test. cleanup tears these down and clears the global package file name, so no test sees
 * another's state. Tests mostly set controls, call saveResult, readFormerConfigFile or
 * setFormerValues, then compare the controls, the files and isSaved.
 */
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_PhonebookSetting.h"
#include "Fenzic_PhonebookWidget.h"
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

class TestFenzicContactsPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_PhonebookSetting* m_setting = nullptr;
    Fenzic_PhonebookWidget* m_page = nullptr;
    // Records the texts of the boxes the page raises; iceAddRules compares the last one through
    // lastText.
    ScriptedPrompt* m_prompt = nullptr;

    // Finds a page control by object name and returns null if no child has that name, so a renamed
    // widget makes the calling test dereference null.
    template <typename T> T* child(const char* name) { return m_page->findChild<T*>(QLatin1String(name)); }
    QListWidget* ice() { return child<QListWidget>("iceListWidget"); }
    QString path() const { return tmpDir + QStringLiteral("/phonebook_config.xml"); }
    // Adds an ice contact the way a user does, by typing into the field and clicking Add, so the
    // page's own checks and saved-state tracking run.
    void addIce(const QString& text)
    {
        child<QLineEdit>("iceLineEdit")->setText(text);
        child<QPushButton>("iceAddButton")->click();
    }

private slots:
    void init()
    {
        // Removes files left by an earlier test before recreating the directory, so each test
        // starts from the defaults.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_PhonebookSetting(path(), QStringLiteral("Contacts Setting"));
        // The page is found by type inside the setting's widget; the QVERIFY below fails the test
        // early if it is missing.
        m_page = m_setting->widget()->findChild<Fenzic_PhonebookWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Flushes deleteLater calls queued while the setting was torn down, so no widget outlives
        // the test function.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // readFormerConfigFile consumes this global (see packageNamedFileStaysInTheWorkingTree);
        // clearing it keeps one row's value from reaching the next test.
        Fenzic_phonebookConfigFile.clear();
    }

    void freshPageWritesItsThreeFiles()
    {
        // A fresh page counts as saved, and saving it writes defaults into all three files:
        // download mode 2, interval 0, no ice contacts, an empty ice file and the tarvox values
        // checked below.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        const QByteArray phonebook = readFile(path());
        QVERIFY(phonebook.contains("<download-mode>2</download-mode>"));
        QVERIFY(phonebook.contains("<update-interval>0</update-interval>"));
        QVERIFY(phonebook.contains("<iceContacts>0</iceContacts>"));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), QByteArray());
        const QByteArray tarvox = readFile(tmpDir + QStringLiteral("/tarvox_config.xml"));
        QVERIFY(tarvox.contains("<bsinterval>1800</bsinterval>"));
        QVERIFY(tarvox.contains("<ldapvisible>1</ldapvisible>"));
        QVERIFY(tarvox.contains("<calllogvisible>1</calllogvisible>"));
    }

    void everyControlRoundTrips()
    {
        child<QRadioButton>("tftpRadioButton")->setChecked(true);
        QVERIFY(!child<QRadioButton>("httpRadioButton")->isChecked());
        // The ampersand checks that the server text survives XML escaping on both write and read.
        child<QLineEdit>("downloadServerLineEdit")->setText(QStringLiteral("http://pb/a&b"));
        child<QCheckBox>("downloadReplaceCheckBox")->setChecked(true);
        child<QCheckBox>("downloadClearCheckBox")->setChecked(true);
        child<QComboBox>("downloadEncodingComboBox")->setCurrentIndex(1);
        // Index 5 is the "12 hour" entry read back below; it is stored in minutes, 12 × 60 = 720.
        child<QComboBox>("intervalComboBox")->setCurrentIndex(5);
        child<QCheckBox>("importReplaceCheckBox")->setChecked(true);
        child<QComboBox>("importTypeComboBox")->setCurrentIndex(2);
        child<QComboBox>("exportTypeComboBox")->setCurrentIndex(1);
        child<QComboBox>("exportEncodingComboBox")->setCurrentIndex(1);
        child<QCheckBox>("ldapCheckBox")->setChecked(false);
        child<QLineEdit>("bsIntervalLineEdit")->setText(QStringLiteral("60"));
        addIce(QStringLiteral("Anna 110"));
        // A non-ASCII contact checks that the ice file is written and read as UTF-8, with entries
        // joined by bare commas.
        addIce(QString::fromUtf8("Zoë 112"));
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(path()).contains("<update-interval>720</update-interval>"));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), QString::fromUtf8("Anna 110,Zoë 112").toUtf8());

        // A second setting on the same path starts from defaults; only readFormerConfigFile brings
        // in the saved values, and reading them leaves it saved.
        Fenzic::Fenzic_PhonebookSetting other(path(), QStringLiteral("Contacts Setting"));
        auto* page = other.widget()->findChild<Fenzic_PhonebookWidget*>();
        other.readFormerConfigFile();
        QVERIFY(other.isSaved());
        QVERIFY(page->findChild<QRadioButton*>(QStringLiteral("tftpRadioButton"))->isChecked());
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("downloadServerLineEdit"))->text(),
                 QStringLiteral("http://pb/a&b"));
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("intervalComboBox"))->currentText(),
                 QStringLiteral("12 hour"));
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("downloadEncodingComboBox"))->currentText(),
                 QStringLiteral("GBK"));
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("importTypeComboBox"))->currentIndex(), 2);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("exportTypeComboBox"))->currentIndex(), 1);
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("importReplaceCheckBox"))->isChecked());
        QVERIFY(!page->findChild<QCheckBox*>(QStringLiteral("ldapCheckBox"))->isChecked());
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("bsIntervalLineEdit"))->text(),
                 QStringLiteral("60"));
        QCOMPARE(page->iceContacts(),
                 QStringList({QStringLiteral("Anna 110"), QString::fromUtf8("Zoë 112")}));
    }

    // Each row first adds "Anna", then tries text, and lists the expected rows, the last box
    // message and what is left in the field. Accepted or empty input leaves the field empty; only
    // the comma case keeps the typed text. The duplicate check is exact: a leading blank or a
    // different case counts as a new contact, and nothing is trimmed.
    void iceAddRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldAfter");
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
        // Drops any message from the first add, so only the second add's box is compared.
        m_prompt->clear();
        addIce(text);
        QCOMPARE(m_page->iceContacts(), rows);
        QCOMPARE(m_prompt->lastText(), message);
        QCOMPARE(child<QLineEdit>("iceLineEdit")->text(), fieldAfter);
    }

    void iceEditsMarkThePageUnsaved()
    {
        addIce(QStringLiteral("Anna"));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Delete with no row selected changes nothing, so the page stays saved.
        child<QPushButton>("iceDeleteButton")->click(); // nothing selected
        QVERIFY(m_setting->isSaved());
        ice()->item(0)->setSelected(true);
        child<QPushButton>("iceDeleteButton")->click();
        QVERIFY(m_page->iceContacts().isEmpty());
        QVERIFY(!m_setting->isSaved());
    }

    void emptyRowFromAFileCannotBeDeleted()
    {
        QVERIFY(m_setting->saveResult());
        // Two adjacent commas give an empty middle entry; the page shows it as a row, but Delete
        // leaves it in place.
        writeFile(tmpDir + QStringLiteral("/ice"), "A,,B");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->iceContacts(), QStringList({"A", "", "B"}));
        ice()->item(1)->setSelected(true);
        child<QPushButton>("iceDeleteButton")->click();
        QCOMPARE(ice()->count(), 3);
    }

    void anEmptyIceFileClearsTheRows()
    {
        addIce(QStringLiteral("Anna"));
        QVERIFY(m_setting->saveResult());
        addIce(QStringLiteral("Bob"));
        // setFormerValues reloads from disk. The ice file saved with Anna is overwritten empty, so
        // both Anna and the unsaved Bob go and the page counts as saved again.
        writeFile(tmpDir + QStringLiteral("/ice"), "");
        m_setting->setFormerValues();
        QVERIFY(m_page->iceContacts().isEmpty());
        QVERIFY(m_setting->isSaved());
    }

    void undoDropsAddedContacts()
    {
        QVERIFY(m_setting->saveResult());
        addIce(QStringLiteral("Anna"));
        child<QComboBox>("intervalComboBox")->setCurrentIndex(3);
        // Reverts unsaved edits to the last saved values: the added contact goes and the interval
        // returns to index 0.
        m_setting->setFormerValues();
        QVERIFY(m_page->iceContacts().isEmpty());
        QCOMPARE(child<QComboBox>("intervalComboBox")->currentIndex(), 0);
        QVERIFY(m_setting->isSaved());
    }

    void readingKeepsWhatTheFileCannotSay()
    {
        // Sets non-default choices, then reads a file whose interval, import encoding and import
        // type must leave these three combos at the indexes set here.
        child<QComboBox>("intervalComboBox")->setCurrentIndex(2);
        child<QComboBox>("importEncodingComboBox")->setCurrentIndex(1);
        child<QComboBox>("importTypeComboBox")->setCurrentIndex(1);
        writeFile(path(), "<phonebook-config><Download><update-interval>60</update-interval></Download>"
                           "<ImportExport type=\"Import\"><file-encoding>latin1</file-encoding>"
                           "<file-type>7</file-type></ImportExport></phonebook-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(child<QComboBox>("intervalComboBox")->currentIndex(), 2);
        QCOMPARE(child<QComboBox>("importEncodingComboBox")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>("importTypeComboBox")->currentIndex(), 1);
    }

    void brokenPhonebookFileStopsTheOtherReads()
    {
        addIce(QStringLiteral("kept"));
        // An unterminated root element makes reading fail before the ice file is read, so the
        // added contact stays and the page stays unsaved.
        writeFile(path(), "<phonebook-config>");
        writeFile(tmpDir + QStringLiteral("/ice"), "other");
        m_setting->readFormerConfigFile();
        QCOMPARE(m_page->iceContacts(), QStringList({QStringLiteral("kept")}));
        QVERIFY(!m_setting->isSaved());
    }

    void unwritablePhonebookWritesNothing()
    {
        // The phonebook file is written first; a failure there stops the save before the ice and
        // tarvox files are created.
        m_setting->filePath = QStringLiteral("no/dir/phonebook_config.xml");
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/ice")));
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/tarvox_config.xml")));
    }

    void failedIceWriteIsReported()
    {
        addIce(QStringLiteral("Anna"));
        // A directory where the ice file should go makes that write fail, so saveResult returns
        // false and the page stays unsaved.
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/ice")));
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    // Fenzic_phonebookConfigFile holds a file name taken from a package. A plain relative name is
    // placed inside tmp, while a name climbing out with ".." or an absolute path falls back to the
    // default phonebook_config.xml. In every row the global is emptied once read, and saving then
    // creates the chosen file.
    void packageNamedFileStaysInTheWorkingTree_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "contacts.xml"
                               << "./tmp/contacts.xml";
        QTest::newRow("outside") << "../../victim.xml"
                                 << "./tmp/phonebook_config.xml";
        QTest::newRow("absolute") << "/tmp/victim.xml"
                                  << "./tmp/phonebook_config.xml";
    }
    void packageNamedFileStaysInTheWorkingTree()
    {
        QFETCH(QString, former);
        QFETCH(QString, path);
        Fenzic_phonebookConfigFile = former;
        m_setting->readFormerConfigFile();
        QCOMPARE(m_setting->filePath, path);
        QVERIFY(Fenzic_phonebookConfigFile.isEmpty());
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(path));
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        child<QComboBox>("intervalComboBox")->setCurrentIndex(4);
        child<QComboBox>("exportTypeComboBox")->setCurrentIndex(2);
        QVERIFY(m_setting->saveResult());
        // A LanguageChange event re-translates the combo texts; the selected indexes must survive,
        // and the rebuild must not mark the page unsaved.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(child<QComboBox>("intervalComboBox")->currentIndex(), 4);
        // Export type index 2 shows "csv" after the switch.
        QCOMPARE(child<QComboBox>("exportTypeComboBox")->currentText(), QStringLiteral("csv"));
        QVERIFY(m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestFenzicContactsPage)
#include "tst_FenzicContactsPage.moc"
