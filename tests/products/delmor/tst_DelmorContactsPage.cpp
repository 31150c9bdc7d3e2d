// The Delmor contacts page's own controls: TFTP or HTTP, every control
// through phonebook_config.xml and back. What it shares with Gorvid's page is
// in tst_ContactsEditorProducts.
#include "AppGlobals.h"
#include "DelmorModuleReset.h"
#include "Delmor_PhonebookSetting.h"
#include "Delmor_PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace Delmor;

namespace {
// The page reads and writes this path; resetDelmorModule in init gives every test a fresh working
// tree, so each test starts without this file.
const QString kFile = QStringLiteral("./tmp/phonebook_config.xml");

// Removes every run of four spaces and every newline, so the written file compares as one line
// whatever its indentation; "<a>\n    <b/>\n</a>" becomes "<a><b/></a>". Spaces inside values
// survive unless four occur in a row.
QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}
} // namespace

class TestDelmorContactsPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Delmor_PhonebookSetting> m_page;
    // Belongs to the widget tree of m_page and is valid only between init and cleanup; the test
    // never deletes it itself.
    Delmor_PhonebookWidget* m_editor = nullptr;

    // Looks up a control of the editor by object name and type; it gives null when no child
    // matches both.
    template <typename T> T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QCheckBox* check(const char* name) const { return child<QCheckBox>(name); }
    // Saves first, then reads the file back flattened; a failed save gives an empty array, so
    // QCOMPARE reports a mismatch instead of comparing an earlier file.
    QByteArray saved() { return m_page->saveResult() ? flat(readFile(m_page->filePath)) : QByteArray(); }

private slots:
    void init()
    {
        QVERIFY(resetDelmorModule());
        m_page = std::make_unique<Delmor_PhonebookSetting>(kFile, QStringLiteral("Contacts Setting"));
        // The contacts editor is searched for anywhere below the page's widget, which widget()
        // builds on first call.
        m_editor = m_page->widget()->findChild<Delmor_PhonebookWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_page.reset();
        // Widgets removed with deleteLater are still queued after the reset; flushing
        // DeferredDelete deletes them before the next init builds a new page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void everyControlRoundTrips()
    {
        // A fresh page starts in HTTP mode; choosing TFTP must clear HTTP, since the two radio
        // buttons exclude each other.
        QVERIFY(child<QRadioButton>("httpRadioButton")->isChecked());
        child<QRadioButton>("tftpRadioButton")->setChecked(true);
        QVERIFY(!child<QRadioButton>("httpRadioButton")->isChecked());
        // The URL holds <, & and >, which the expected file shows escaped as &lt;, &amp; and &gt;.
        child<QLineEdit>("serverLineEdit")->setText(QStringLiteral("tftp://book <&>"));
        check("downloadRmRedupCheckBox")->setChecked(true);
        check("importClearOldCheckBox")->setChecked(true);
        // In the expected file, index 1 of both encoding combos becomes GBK, the untouched import
        // encoding stays UTF-8, and interval index 5 becomes 720.
        combo("downloadEncodingComboBox")->setCurrentIndex(1);
        combo("intervalComboBox")->setCurrentIndex(5);
        combo("importFileTypeComboBox")->setCurrentIndex(2);
        combo("exportFileTypeComboBox")->setCurrentIndex(1);
        combo("exportEncodingComboBox")->setCurrentIndex(1);
        QVERIFY(!m_page->isSaved());
        // The download block has rm-redup 1 and clear-old 0, the import block the reverse, so each
        // checkbox writes only its own element.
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

        // A second page on the same file, filled by readFormerConfigFile, acts as the file being
        // opened again.
        Delmor_PhonebookSetting opened(kFile, QStringLiteral("Contacts Setting"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Delmor_PhonebookWidget*>();
        QVERIFY(page->findChild<QRadioButton*>(QStringLiteral("tftpRadioButton"))->isChecked());
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("intervalComboBox"))->currentIndex(), 5);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("importFileTypeComboBox"))->currentIndex(), 2);
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("importClearOldCheckBox"))->isChecked());
        // Loading values is not an edit, so the reopened page counts as saved.
        QVERIFY(opened.isSaved());
        QVERIFY(opened.saveResult());
        // Both arguments read kFile after a save, in whichever order they run, so they match only
        // when the reopened page writes the same bytes as the first page.
        QCOMPARE(flat(readFile(kFile)), saved());
    }
};

VC_TEST_MAIN(TestDelmorContactsPage)
#include "tst_DelmorContactsPage.moc"
