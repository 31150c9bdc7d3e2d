/*
 * Drives the contacts settings page through its named child widgets and checks the files it writes
 * to, and reads back from, a scratch directory. Each test starts with an empty tmpDir, a
 * ScriptedPrompt that records the texts the page shows, and a new Esquin_PhonebookSetting whose
 * widget holds the Esquin_PhonebookWidget under test. Tests set controls and call saveResult, then
 * compare the phonebook XML, the ice file and tarvox_config.xml. Other tests open a second setting
 * on the same path and call readFormerConfigFile to see the values come back. isSaved is checked
 * after each step to show which edits mark the page as changed.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_PhonebookSetting.h"
#include "Esquin_PhonebookWidget.h"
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

class TestEsquinContactsPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_PhonebookSetting* m_setting = nullptr;
    // Found inside m_setting's widget tree and never deleted here; cleanup deletes only m_setting
    // and m_prompt.
    Esquin_PhonebookWidget* m_page = nullptr;
    // Records every message the page shows, so tests can read lastText to see which refusal fired.
    ScriptedPrompt* m_prompt = nullptr;

    template <typename T> T* find(QWidget* page, const char* name)
    {
        // findChild searches the whole tree below page and returns null when no child has that
        // name and type.
        return page->findChild<T*>(QLatin1String(name));
    }
    template <typename T> T* find(const char* name) { return find<T>(m_page, name); }
    // The main phonebook file; the ice and tarvox_config.xml files are expected beside it in
    // tmpDir.
    QString path() const { return tmpDir + QStringLiteral("/phonebook_config.xml"); }
    // Goes through the line edit and the add button, as a user would, so the page's own comma and
    // duplicate checks run.
    void addIce(const QString& text)
    {
        find<QLineEdit>("iceLineEdit")->setText(text);
        find<QPushButton>("iceAddButton")->click();
    }

private slots:
    void init()
    {
        // Each test starts from an empty directory, so no file written by an earlier test can be
        // read back.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir));
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_PhonebookSetting(path(), QStringLiteral("Contacts Setting"));
        // The setting's widget wraps the page; QVERIFY below stops the test if the page is not
        // found.
        m_page = m_setting->widget()->findChild<Esquin_PhonebookWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Runs the pending deleteLater calls so the old widgets are gone before the next init
        // builds new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Esquin_phonebookConfigFile is a global that outlives the setting; clearing it stops one
        // test's package file name from redirecting the next test's file.
        Esquin_phonebookConfigFile.clear();
    }

    void newPageWritesTheThreeDefaultFiles()
    {
        // A newly built page counts as saved, and its first save writes the defaults into all
        // three files.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(path()), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<phonebook-config>\n"
                                             "    <Download>\n"
                                             "        <download-mode>2</download-mode>\n"
                                             "        <download-url></download-url>\n"
                                             "        <rm-redup>0</rm-redup>\n"
                                             "        <clear-old>0</clear-old>\n"
                                             "        <file-encoding>UTF-8</file-encoding>\n"
                                             "        <update-interval>0</update-interval>\n"
                                             "    </Download>\n"
                                             "    <ImportExport type=\"Import\">\n"
                                             "        <rm-redup>0</rm-redup>\n"
                                             "        <clear-old>0</clear-old>\n"
                                             "        <file-type>0</file-type>\n"
                                             "        <file-encoding>UTF-8</file-encoding>\n"
                                             "    </ImportExport>\n"
                                             "    <ImportExport type=\"Export\">\n"
                                             "        <file-type>0</file-type>\n"
                                             "        <file-encoding>UTF-8</file-encoding>\n"
                                             "    </ImportExport>\n"
                                             "    <iceContacts>0</iceContacts>\n"
                                             "</phonebook-config>\n"));
        // An empty result does not show that the file exists, so its existence is checked
        // separately on the next line.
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

    void everyControlRoundTrips()
    {
        find<QRadioButton>("tftpRadioButton")->setChecked(true);
        find<QLineEdit>("downloadServerLineEdit")->setText(QStringLiteral("tftp://10.0.0.9/book"));
        find<QCheckBox>("downloadReplaceCheckBox")->setChecked(true);
        find<QCheckBox>("downloadClearCheckBox")->setChecked(true);
        // Index 1 of each encoding box reads back below as GBK.
        find<QComboBox>("downloadEncodingComboBox")->setCurrentIndex(1);
        // Interval index 5 is written as 720 in update-interval, as the check after the save
        // shows, and reading the file brings back index 5.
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
        // The ice file is UTF-8, so the ü in this name is stored as two bytes.
        addIce(QStringLiteral("Jürgen 112"));
        // Edits to the controls mark the setting unsaved.
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Entries are joined by commas, with no separator after the last one and no newline.
        QCOMPARE(readFile(tmpDir + QStringLiteral("/ice")), QByteArray("Anna,J\xc3\xbcrgen 112"));
        QVERIFY(readFile(path()).contains("<update-interval>720</update-interval>"));
        // The flag is 0 in the default file and 1 here, where two entries were added.
        QVERIFY(readFile(path()).contains("<iceContacts>1</iceContacts>"));

        // A second setting on the same path, read with readFormerConfigFile, must show every value
        // set above.
        Esquin::Esquin_PhonebookSetting opened(path(), QStringLiteral("Contacts Setting"));
        opened.readFormerConfigFile();
        QWidget* page = opened.widget();
        QVERIFY(find<QRadioButton>(page, "tftpRadioButton")->isChecked());
        QCOMPARE(find<QLineEdit>(page, "downloadServerLineEdit")->text(),
                 QStringLiteral("tftp://10.0.0.9/book"));
        QVERIFY(find<QCheckBox>(page, "downloadReplaceCheckBox")->isChecked());
        QVERIFY(find<QCheckBox>(page, "downloadClearCheckBox")->isChecked());
        QCOMPARE(find<QComboBox>(page, "downloadEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QCOMPARE(find<QComboBox>(page, "intervalComboBox")->currentIndex(), 5);
        QVERIFY(find<QCheckBox>(page, "importReplaceCheckBox")->isChecked());
        QVERIFY(find<QCheckBox>(page, "importClearCheckBox")->isChecked());
        QCOMPARE(find<QComboBox>(page, "importTypeComboBox")->currentText(), QStringLiteral("csv"));
        QCOMPARE(find<QComboBox>(page, "importEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QCOMPARE(find<QComboBox>(page, "exportTypeComboBox")->currentText(), QStringLiteral("vcard"));
        QCOMPARE(find<QComboBox>(page, "exportEncodingComboBox")->currentText(), QStringLiteral("GBK"));
        QVERIFY(!find<QCheckBox>(page, "ldapCheckBox")->isChecked());
        QVERIFY(!find<QCheckBox>(page, "callLogCheckBox")->isChecked());
        QCOMPARE(find<QLineEdit>(page, "bsIntervalLineEdit")->text(), QStringLiteral("600"));
        // The ice list reads back in the order the entries were added.
        QCOMPARE(page->findChild<Esquin_PhonebookWidget*>()->iceContacts(),
                 QStringList({QStringLiteral("Anna"), QStringLiteral("Jürgen 112")}));
        // Loading values from the file leaves the new setting saved.
        QVERIFY(opened.isSaved());
    }

    void iceListEditsAreTracked()
    {
        // The ice file is comma-joined, so a comma inside an entry is refused with a message and
        // the list stays empty.
        addIce(QStringLiteral("a,b"));
        QCOMPARE(m_page->iceContacts(), QStringList());
        QCOMPARE(m_prompt->lastText(), QStringLiteral("The ice contacts can't contain a comma"));
        // A refused entry does not mark the page unsaved.
        QVERIFY(m_setting->isSaved());
        addIce(QStringLiteral("Anna"));
        // The second Anna is refused as a repeat: one entry remains, and the first add has marked
        // the page unsaved.
        addIce(QStringLiteral("Anna"));
        QCOMPARE(m_prompt->lastText(), QStringLiteral("The ice contacts can't be repeated"));
        QCOMPARE(m_page->iceContacts().size(), 1);
        QVERIFY(!m_setting->isSaved());
        // Saving here makes the deletion below the only change that isSaved can see.
        QVERIFY(m_setting->saveResult());
        find<QListWidget>("iceListWidget")->setCurrentRow(0);
        find<QPushButton>("iceDeleteButton")->click();
        QVERIFY(m_page->iceContacts().isEmpty());
        QVERIFY(!m_setting->isSaved());
    }

    // The contacts file name comes from the opened package's menu.xml.
    void contactsFileNameFromAPackage_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("path");
        // A bare file name replaces the default name inside the same directory.
        QTest::newRow("plain name") << "book.xml"
                                    << "./tmp/book.xml";
        // A name that climbs out of the directory, or one that names a subfolder, falls back to
        // phonebook_config.xml.
        QTest::newRow("outside the tree") << "../../.profile"
                                          << "./tmp/phonebook_config.xml";
        QTest::newRow("a folder") << "sub/book.xml"
                                  << "./tmp/phonebook_config.xml";
    }
    void contactsFileNameFromAPackage()
    {
        QFETCH(QString, former);
        QFETCH(QString, path);
        Esquin_phonebookConfigFile = former;
        // The read consumes the global name, leaving it empty, and filePath changes only when the
        // name is accepted.
        m_setting->readFormerConfigFile();
        QVERIFY(Esquin_phonebookConfigFile.isEmpty());
        QCOMPARE(m_setting->filePath, path);
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(path));
        // When the fallback was taken, nothing may exist under the refused name.
        if (!path.endsWith(former))
            QVERIFY(!QFileInfo::exists(tmpDir + QLatin1Char('/') + former));
    }

    void readsAPackagesFiles()
    {
        // Edits made before the read; the interval index stays 2 afterwards, because the file's
        // update-interval of 60 does not change it.
        find<QComboBox>("intervalComboBox")->setCurrentIndex(2);
        addIce(QStringLiteral("stale"));
        // The root is <any>, rm-redup holds yes instead of a digit, the import section's type is
        // lower case, and the export file-type is 9.
        writeFile(path(), "<any><Download><rm-redup>yes</rm-redup><update-interval>60</update-interval>"
                           "</Download><ImportExport type=\"import\"><file-type>2</file-type></ImportExport>"
                           "<ImportExport type=\"Export\"><file-type>9</file-type></ImportExport></any>");
        writeFile(tmpDir + QStringLiteral("/ice"), "a,,b");
        writeFile(tmpDir + QStringLiteral("/tarvox_config.xml"),
                   "<other><ldapvisible>0</ldapvisible></other>");
        m_setting->readFormerConfigFile();
        // A rm-redup of yes ticks the replace box. The lower-case import section and the export
        // type 9 leave both type boxes at index 0.
        QVERIFY(find<QCheckBox>("downloadReplaceCheckBox")->isChecked());
        QCOMPARE(find<QComboBox>("intervalComboBox")->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("importTypeComboBox")->currentIndex(), 0);
        QCOMPARE(find<QComboBox>("exportTypeComboBox")->currentIndex(), 0);
        // Splitting "a,,b" on commas keeps the empty middle entry, and the earlier "stale" entry
        // is replaced.
        QCOMPARE(m_page->iceContacts(), QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
        // The ldap box stays ticked although the file holds ldapvisible 0, under an <other> root.
        QVERIFY(find<QCheckBox>("ldapCheckBox")->isChecked());
        // A read leaves the setting saved, even though edits were made before it.
        QVERIFY(m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestEsquinContactsPage)
#include "tst_EsquinContactsPage.moc"
