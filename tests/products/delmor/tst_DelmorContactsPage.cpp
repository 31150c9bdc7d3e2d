// The Delmor contacts page: phonebook_config.xml alone (TFTP or HTTP, two
// encodings, no ICE contacts), what the page makes of files from elsewhere
// and the file name an opened package gives.
#include "AppGlobals.h"
#include "DelmorModuleReset.h"
#include "Delmor_PhonebookSetting.h"
#include "Delmor_PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace Delmor;

namespace {
const QString kFile = QStringLiteral("./tmp/phonebook_config.xml");

QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}
} // namespace

class TestDelmorContactsPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Delmor_PhonebookSetting> m_page;
    Delmor_PhonebookWidget* m_editor = nullptr;

    template <typename T> T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QCheckBox* check(const char* name) const { return child<QCheckBox>(name); }
    QByteArray saved() { return m_page->saveResult() ? flat(readFile(m_page->filePath)) : QByteArray(); }
    void read(const QByteArray& body)
    {
        writeFile(kFile, "<phonebook-config>" + body + "</phonebook-config>");
        m_page->readFormerConfigFile();
    }

private slots:
    void init()
    {
        QVERIFY(resetDelmorModule());
        m_page = std::make_unique<Delmor_PhonebookSetting>(kFile, QStringLiteral("Contacts Setting"));
        m_editor = m_page->widget()->findChild<Delmor_PhonebookWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void newPageWritesTheDefaultFileOnly()
    {
        QVERIFY(m_page->isSaved());
        QVERIFY(child<QRadioButton>("httpRadioButton")->isChecked());
        QCOMPARE(combo("downloadEncodingComboBox")->count(), 2);
        QCOMPARE(combo("intervalComboBox")->currentText(), QStringLiteral("None"));
        QVERIFY(m_page->saveResult());
        QCOMPARE(readFile(kFile), readFile(QStringLiteral(VC_TESTDATA_DIR "/delmor_phonebook_default.xml")));
        QCOMPARE(QDir(tmpDir).entryList(QDir::Files), QStringList({QStringLiteral("phonebook_config.xml")}));
        QVERIFY(m_page->isSaved());
    }

    void everyControlRoundTrips()
    {
        child<QRadioButton>("tftpRadioButton")->setChecked(true);
        QVERIFY(!child<QRadioButton>("httpRadioButton")->isChecked());
        child<QLineEdit>("serverLineEdit")->setText(QStringLiteral("tftp://book <&>"));
        check("downloadRmRedupCheckBox")->setChecked(true);
        check("importClearOldCheckBox")->setChecked(true);
        combo("downloadEncodingComboBox")->setCurrentIndex(1);
        combo("intervalComboBox")->setCurrentIndex(5);
        combo("importFileTypeComboBox")->setCurrentIndex(2);
        combo("exportFileTypeComboBox")->setCurrentIndex(1);
        combo("exportEncodingComboBox")->setCurrentIndex(1);
        QVERIFY(!m_page->isSaved());
        QCOMPARE(saved(),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><phonebook-config><Download>"
                            "<download-mode>1</download-mode><download-url>tftp://book &lt;&amp;&gt;"
                            "</download-url><rm-redup>1</rm-redup><clear-old>0</clear-old>"
                            "<file-encoding>GBK</file-encoding><update-interval>720</update-interval>"
                            "</Download><ImportExport type=\"Import\"><rm-redup>0</rm-redup>"
                            "<clear-old>1</clear-old><file-type>2</file-type>"
                            "<file-encoding>UTF-8</file-encoding></ImportExport>"
                            "<ImportExport type=\"Export\"><file-type>1</file-type>"
                            "<file-encoding>GBK</file-encoding></ImportExport></phonebook-config>"));
        QVERIFY(m_page->isSaved());

        Delmor_PhonebookSetting opened(kFile, QStringLiteral("Contacts Setting"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Delmor_PhonebookWidget*>();
        QVERIFY(page->findChild<QRadioButton*>(QStringLiteral("tftpRadioButton"))->isChecked());
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("intervalComboBox"))->currentIndex(), 5);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("importFileTypeComboBox"))->currentIndex(), 2);
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("importClearOldCheckBox"))->isChecked());
        QVERIFY(opened.isSaved());
        QVERIFY(opened.saveResult());
        QCOMPARE(flat(readFile(kFile)), saved());
    }

    // Values from elsewhere: the download's yes/no takes any text but "0",
    // the import's only "0" and "1"; a value the page does not offer keeps
    // the current choice, so the next save never writes "-1" or nothing.
    void readsForeignValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("download yes from any text")
            << QByteArray("<Download><rm-redup>yes</rm-redup><clear-old>2</clear-old></Download>")
            << QByteArray("<rm-redup>1</rm-redup><clear-old>1</clear-old><file-encoding>GBK");
        QTest::newRow("import yes only from 1")
            << QByteArray("<ImportExport type=\"Import\"><rm-redup>yes</rm-redup><clear-old>1</clear-old>"
                          "</ImportExport>")
            << QByteArray("<ImportExport type=\"Import\"><rm-redup>0</rm-redup><clear-old>1</clear-old>");
        QTest::newRow("mode 3 and an odd interval change nothing")
            << QByteArray("<Download><download-mode>3</download-mode><update-interval>90</update-interval>"
                          "</Download>")
            << QByteArray("<download-mode>2</download-mode>");
        QTest::newRow("file type out of range keeps the choice")
            << QByteArray("<ImportExport type=\"Import\"><file-type>7</file-type></ImportExport>"
                          "<ImportExport type=\"Export\"><file-type>-1</file-type></ImportExport>")
            << QByteArray("<file-type>1</file-type><file-encoding>GBK</file-encoding></ImportExport>"
                          "<ImportExport type=\"Export\"><file-type>1</file-type>");
        QTest::newRow("a file type that is no number is xml")
            << QByteArray("<ImportExport type=\"Export\"><file-type>csv</file-type></ImportExport>")
            << QByteArray("<ImportExport type=\"Export\"><file-type>0</file-type>");
        QTest::newRow("unknown encodings keep the choice")
            << QByteArray("<Download><file-encoding>utf-8</file-encoding></Download>"
                          "<ImportExport type=\"Import\"><file-encoding></file-encoding></ImportExport>"
                          "<ImportExport type=\"Export\"><file-encoding>Big5</file-encoding></ImportExport>")
            << QByteArray("<file-encoding>GBK</file-encoding><update-interval>0</update-interval></Download>"
                          "<ImportExport type=\"Import\"><rm-redup>0</rm-redup><clear-old>0</clear-old>"
                          "<file-type>1</file-type><file-encoding>GBK</file-encoding></ImportExport>"
                          "<ImportExport type=\"Export\"><file-type>1</file-type>"
                          "<file-encoding>GBK</file-encoding>");
        QTest::newRow("the later section wins")
            << QByteArray("<Download><download-url>a</download-url></Download>"
                          "<Download><download-url>b</download-url></Download>")
            << QByteArray("<download-url>b</download-url>");
    }
    void readsForeignValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        // Choices other than the first, so that a kept one shows.
        for (const char* name :
             {"downloadEncodingComboBox", "importEncodingComboBox", "exportEncodingComboBox",
              "importFileTypeComboBox", "exportFileTypeComboBox"})
            combo(name)->setCurrentIndex(1);
        read(body);
        QVERIFY(m_page->isSaved());
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        QVERIFY(!file.contains("-1"));
        QVERIFY(!file.contains("iceContacts"));
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not XML") << QByteArray("<phonebook-config><Download>");
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        child<QLineEdit>("serverLineEdit")->setText(QStringLiteral("kept"));
        if (!content.isEmpty())
            writeFile(kFile, content);
        m_page->setFormerValues();
        QCOMPARE(child<QLineEdit>("serverLineEdit")->text(), QStringLiteral("kept"));
        QVERIFY(!m_page->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        check("downloadClearOldCheckBox")->setChecked(true);
        QVERIFY(QDir().mkpath(kFile));
        QVERIFY(!m_page->saveResult());
        QVERIFY(!m_page->isSaved());
    }

    // The menu of an opened package may name the contacts file: a bare name
    // is used for that open and the saves after it; the next open that names
    // none goes back to phonebook_config.xml.
    void fileNameFromThePackage()
    {
        writeFile(QStringLiteral("./tmp/pb.xml"), "<phonebook-config><Download><download-url>named"
                                                  "</download-url></Download></phonebook-config>");
        Delmor_phonebookConfigFile = QStringLiteral("pb.xml");
        m_page->readFormerConfigFile();
        QVERIFY(Delmor_phonebookConfigFile.isEmpty());
        QCOMPARE(child<QLineEdit>("serverLineEdit")->text(), QStringLiteral("named"));
        QVERIFY(m_page->saveResult());
        QCOMPARE(m_page->filePath, QStringLiteral("./tmp/pb.xml"));

        read("<Download><download-url>own</download-url></Download>");
        QCOMPARE(m_page->filePath, kFile);
        QCOMPARE(child<QLineEdit>("serverLineEdit")->text(), QStringLiteral("own"));

        Delmor_phonebookConfigFile = QStringLiteral("../../outside.xml");
        m_page->readFormerConfigFile();
        QCOMPARE(m_page->filePath, kFile);
        QVERIFY(m_page->saveResult());
        QVERIFY(!QFileInfo::exists(QStringLiteral("../outside.xml")));
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        combo("intervalComboBox")->setCurrentIndex(3);
        QVERIFY(m_page->saveResult());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_editor, &change);
        QCOMPARE(combo("intervalComboBox")->currentIndex(), 3);
        QVERIFY(m_page->isSaved());
        combo("intervalComboBox")->setCurrentIndex(2);
        QApplication::sendEvent(m_editor, &change);
        QVERIFY(!m_page->isSaved());
    }
};

VC_TEST_MAIN(TestDelmorContactsPage)
#include "tst_DelmorContactsPage.moc"
