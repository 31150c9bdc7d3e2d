// The Gorvid contacts page: phonebook_config.xml with its own download codes
// and encodings, what the page makes of files from elsewhere, the file name
// an opened package gives, and the hidden LDAP and ICE group.
#include "AppGlobals.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_PhonebookSetting.h"
#include "Gorvid_PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

using namespace Gorvid;

namespace {
const QString kFile = QStringLiteral("./tmp/phonebook_config.xml");

QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}
} // namespace

class TestGorvidContactsPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Gorvid_PhonebookSetting> m_page;
    Gorvid_PhonebookWidget* m_editor = nullptr;

    template <typename T> T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QByteArray saved() { return m_page->saveResult() ? flat(readFile(m_page->filePath)) : QByteArray(); }
    void read(const QByteArray& body)
    {
        writeFile(kFile, "<phonebook-config>" + body + "</phonebook-config>");
        m_page->readFormerConfigFile();
    }

private slots:
    void init()
    {
        QVERIFY(freshWorkingTree());
        Gorvid_phonebookConfigFile.clear();
        m_page = std::make_unique<Gorvid_PhonebookSetting>(kFile, QStringLiteral("Contacts Setting"));
        m_editor = m_page->widget()->findChild<Gorvid_PhonebookWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Gorvid_phonebookConfigFile.clear();
    }

    void newPageWritesTheDefaultFile()
    {
        QVERIFY(m_page->isSaved());
        QCOMPARE(combo("downloadModeComboBox")->count(), 4);
        QCOMPARE(combo("downloadEncodingComboBox")->count(), 11);
        QCOMPARE(combo("exportEncodingComboBox")->itemText(6), QStringLiteral("SHIFT-JIS"));
        QCOMPARE(combo("importEncodingComboBox")->itemText(7), QStringLiteral("ISO8859-1"));
        QVERIFY(m_page->saveResult());
        const QByteArray expected = readFile(QStringLiteral(VC_TESTDATA_DIR "/gorvid_phonebook_default.xml"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(kFile), expected);
        QVERIFY(m_page->isSaved());
    }

    void choicesAreStoredByTheirCodes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("http") << "downloadModeComboBox" << 0
                              << QByteArray("<download-mode>2</download-mode>");
        QTest::newRow("https") << "downloadModeComboBox" << 1
                               << QByteArray("<download-mode>3</download-mode>");
        QTest::newRow("tftp") << "downloadModeComboBox" << 2
                              << QByteArray("<download-mode>1</download-mode>");
        QTest::newRow("turned off") << "downloadModeComboBox" << 3
                                    << QByteArray("<download-mode>0</download-mode>");
        QTest::newRow("12 hour") << "updateIntervalComboBox" << 5
                                 << QByteArray("<update-interval>720</update-interval>");
        QTest::newRow("import vcard")
            << "importFileTypeComboBox" << 1
            << QByteArray("<file-type>1</file-type><file-encoding>UTF-8</file-encoding>"
                          "</ImportExport><ImportExport type=\"Export\">");
        QTest::newRow("export csv") << "exportFileTypeComboBox" << 2
                                    << QByteArray(
                                           "<file-type>2</file-type><file-encoding>UTF-8</file-encoding>"
                                           "</ImportExport></phonebook-config>");
        QTest::newRow("an encoding as written")
            << "downloadEncodingComboBox" << 5 << QByteArray("<file-encoding>Big5-HKSCS</file-encoding>");
    }
    void choicesAreStoredByTheirCodes()
    {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(QByteArray, written);
        QVERIFY(m_page->saveResult());
        m_editor->findChild<QComboBox*>(box)->setCurrentIndex(index);
        QCOMPARE(m_page->isSaved(), index == 0);
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        QVERIFY(!file.contains("iceContacts"));
        // Read back into a page set otherwise, the choice comes back.
        m_editor->findChild<QComboBox*>(box)->setCurrentIndex(index == 0 ? 1 : 0);
        m_page->setFormerValues();
        QCOMPARE(m_editor->findChild<QComboBox*>(box)->currentIndex(), index);
        QVERIFY(m_page->isSaved());
    }

    void readsFilesFromElsewhere_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("\"yes\" ticks a Download box")
            << QByteArray("<Download><rm-redup>yes</rm-redup><clear-old></clear-old></Download>")
            << QByteArray("<rm-redup>1</rm-redup><clear-old>1</clear-old><file-encoding>");
        QTest::newRow("\"yes\" leaves an Import box")
            << QByteArray("<ImportExport type=\"Import\"><rm-redup>yes</rm-redup><clear-old>1</clear-old>"
                          "</ImportExport>")
            << QByteArray("type=\"Import\"><rm-redup>0</rm-redup><clear-old>1</clear-old>");
        QTest::newRow("unknown file type keeps the choice")
            << QByteArray("<ImportExport type=\"Import\"><file-type>7</file-type></ImportExport>")
            << QByteArray("<file-type>2</file-type><file-encoding>UTF-8</file-encoding></ImportExport>"
                          "<ImportExport type=\"Export\">");
        QTest::newRow("ImportExport without a type skipped")
            << QByteArray("<ImportExport><file-type>1</file-type></ImportExport>"
                          "<ImportExport type=\"import\"><file-type>1</file-type></ImportExport>")
            << QByteArray(
                   "type=\"Import\"><rm-redup>0</rm-redup><clear-old>0</clear-old><file-type>2</file-type>");
        QTest::newRow("unknown interval and encoding keep the choice")
            << QByteArray("<Download><update-interval>60</update-interval>"
                          "<file-encoding>utf-8</file-encoding><download-mode>9</download-mode></Download>")
            << QByteArray(
                   "<download-mode>1</download-mode><download-url></download-url><rm-redup>0</rm-redup>"
                   "<clear-old>0</clear-old><file-encoding>GBK</file-encoding>"
                   "<update-interval>240</update-interval>");
    }
    void readsFilesFromElsewhere()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        // Choices the file's unknown values must leave as they are.
        combo("importFileTypeComboBox")->setCurrentIndex(2);
        combo("updateIntervalComboBox")->setCurrentIndex(2);
        combo("downloadEncodingComboBox")->setCurrentIndex(1);
        combo("downloadModeComboBox")->setCurrentIndex(2);
        read(input);
        QVERIFY(m_page->isSaved());
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        QVERIFY(!file.contains("-1"));
    }

    void packageNamesItsContactsFile_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<bool>("taken");
        QTest::newRow("bare name") << "contacts_a.xml" << true;
        QTest::newRow("outside the tree") << "../x.xml" << false;
        QTest::newRow("another page's file") << "menu.xml" << false;
    }
    void packageNamesItsContactsFile()
    {
        QFETCH(QString, former);
        QFETCH(bool, taken);
        writeFile(
            kFile,
            "<phonebook-config><Download><download-url>own</download-url></Download></phonebook-config>");
        writeFile(
            QStringLiteral("./tmp/contacts_a.xml"),
            "<phonebook-config><Download><download-url>named</download-url></Download></phonebook-config>");
        writeFile(QStringLiteral("./tmp/menu.xml"), "<menu version=\"6\"/>");
        Gorvid_phonebookConfigFile = former;
        m_page->readFormerConfigFile();
        QVERIFY(Gorvid_phonebookConfigFile.isEmpty());
        QCOMPARE(child<QLineEdit>("downloadServerLineEdit")->text(),
                 taken ? QStringLiteral("named") : QStringLiteral("own"));
        QVERIFY(m_page->saveResult());
        QCOMPARE(QFileInfo(m_page->filePath).fileName(),
                 taken ? former : QStringLiteral("phonebook_config.xml"));
        QCOMPARE(readFile(QStringLiteral("./tmp/menu.xml")), QByteArray("<menu version=\"6\"/>"));
        QVERIFY(!QFile::exists(QStringLiteral("./x.xml")));
        // The next package names no file: the page's own file again.
        m_page->readFormerConfigFile();
        QCOMPARE(child<QLineEdit>("downloadServerLineEdit")->text(), QStringLiteral("own"));
        QCOMPARE(m_page->filePath, kFile);
    }

    void hiddenGroupStaysOutOfSightAndFiles()
    {
        auto* group = child<QGroupBox>("ldapCallLogGroupBox");
        QVERIFY(group);
        m_page->widget()->show();
        QVERIFY(!group->isVisible());
        QVERIFY(m_editor->isVisible());
        child<QLineEdit>("iceLineEdit")->setText(QStringLiteral("Mum"));
        child<QPushButton>("iceAddButton")->click();
        QCOMPARE(child<QListWidget>("iceListWidget")->count(), 1);
        QVERIFY(child<QLineEdit>("iceLineEdit")->text().isEmpty());
        QVERIFY(m_page->isSaved());
        child<QCheckBox>("ldapCheckBox")->click();
        QVERIFY(!m_page->isSaved());
        QVERIFY(m_page->saveResult());
        QVERIFY(!QFile::exists(QStringLiteral("./tmp/tarvox_config.xml")));
        QVERIFY(!QFile::exists(QStringLiteral("./tmp/ice")));
        // The operations nothing calls still keep their files.
        QVERIFY(m_editor->writeIceList());
        QCOMPARE(readFile(QStringLiteral("./tmp/ice")), QByteArray("Mum"));
        QVERIFY(m_editor->writeTarvoxConfig());
        QVERIFY(readFile(QStringLiteral("./tmp/tarvox_config.xml")).contains("<ldapvisible>0</ldapvisible>"));
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        combo("downloadModeComboBox")->setCurrentIndex(3);
        combo("updateIntervalComboBox")->setCurrentIndex(2);
        combo("exportFileTypeComboBox")->setCurrentIndex(1);
        QVERIFY(m_page->saveResult());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_editor, &change);
        QCOMPARE(combo("downloadModeComboBox")->currentIndex(), 3);
        QCOMPARE(combo("downloadModeComboBox")->currentText(), QStringLiteral("turned off"));
        QCOMPARE(combo("updateIntervalComboBox")->currentIndex(), 2);
        QCOMPARE(combo("exportFileTypeComboBox")->currentIndex(), 1);
        QVERIFY(m_page->isSaved());
    }
};

VC_TEST_MAIN(TestGorvidContactsPage)
#include "tst_GorvidContactsPage.moc"
