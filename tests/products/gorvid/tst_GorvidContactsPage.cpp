// The Gorvid contacts page's own controls: the download codes and encodings
// it stores, and the hidden LDAP and ICE group. What it shares with Delmor's
// page is in tst_ContactsEditorProducts.
#include "AppGlobals.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_PhonebookSetting.h"
#include "Gorvid_PhonebookWidget.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

using namespace Gorvid;

namespace {
// The page's own file in the working tree; saved() reads whatever path the page holds in filePath.
const QString kFile = QStringLiteral("./tmp/phonebook_config.xml");

// Takes the file by value and strips every run of four spaces and every newline, so a fragment
// spanning several elements can be matched in one piece. For example "<a>\n    <b>1</b>\n</a>"
// becomes "<a><b>1</b></a>". Single spaces inside a tag, as in type="Export", survive.
QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}
} // namespace

// Each test gets a new page over kFile. The editor widget is looked up inside the page's widget by
// type, and its controls by object name.
class TestGorvidContactsPage : public QObject
{
    Q_OBJECT
    std::unique_ptr<Gorvid_PhonebookSetting> m_page;
    // Not owned: a child of the page's widget, gone when m_page is reset.
    Gorvid_PhonebookWidget* m_editor = nullptr;

    template <typename T> T* child(const char* name) const
    {
        // Null when no child has that object name, so a renamed control fails at its first use.
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    // An empty array when saving fails, so a later contains() check fails instead of passing on an
    // old file.
    QByteArray saved() { return m_page->saveResult() ? flat(readFile(m_page->filePath)) : QByteArray(); }

private slots:
    void init()
    {
        // Clearing the global phonebook name keeps a name set by an earlier test from redirecting
        // the page away from kFile.
        QVERIFY(freshWorkingTree());
        Gorvid_phonebookConfigFile.clear();
        m_page = std::make_unique<Gorvid_PhonebookSetting>(kFile, QStringLiteral("Contacts Setting"));
        m_editor = m_page->widget()->findChild<Gorvid_PhonebookWidget*>();
        QVERIFY(m_editor);
    }
    void cleanup()
    {
        m_page.reset();
        // Widgets scheduled with deleteLater during the page's teardown are deleted here, before
        // the next test builds a page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Gorvid_phonebookConfigFile.clear();
    }

    // Stored codes differ from the box positions: download mode index 0 writes 2, 1 writes 3, 2
    // writes 1 and 3 writes 0. The import and export rows carry the closing tags after them to pin
    // which ImportExport section holds the type and encoding.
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
        // Guards the four-entry mapping above: a fifth download mode would shift the codes.
        QCOMPARE(combo("downloadModeComboBox")->count(), 4);
        QVERIFY(m_page->saveResult());
        m_editor->findChild<QComboBox*>(box)->setCurrentIndex(index);
        // The page stays saved only when the chosen index is already current, which here is the
        // http row at index 0.
        QCOMPARE(m_page->isSaved(), index == 0);
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        // ICE entries never reach the phonebook file.
        QVERIFY(!file.contains("iceContacts"));
        // Read back into a page set otherwise, the choice comes back.
        m_editor->findChild<QComboBox*>(box)->setCurrentIndex(index == 0 ? 1 : 0);
        m_page->setFormerValues();
        QCOMPARE(m_editor->findChild<QComboBox*>(box)->currentIndex(), index);
        QVERIFY(m_page->isSaved());
    }

    void hiddenGroupStaysOutOfSightAndFiles()
    {
        auto* group = child<QGroupBox>("ldapCallLogGroupBox");
        QVERIFY(group);
        // The page is shown so isVisible() reports real visibility: the group stays hidden while
        // the editor around it shows.
        m_page->widget()->show();
        QVERIFY(!group->isVisible());
        QVERIFY(m_editor->isVisible());
        child<QLineEdit>("iceLineEdit")->setText(QStringLiteral("Mum"));
        child<QPushButton>("iceAddButton")->click();
        QCOMPARE(child<QListWidget>("iceListWidget")->count(), 1);
        QVERIFY(child<QLineEdit>("iceLineEdit")->text().isEmpty());
        // Adding an ICE entry does not mark the page unsaved, while the hidden LDAP box does.
        QVERIFY(m_page->isSaved());
        child<QCheckBox>("ldapCheckBox")->click();
        QVERIFY(!m_page->isSaved());
        QVERIFY(m_page->saveResult());
        // Saving the page writes neither the ICE list nor the tarvox file.
        QVERIFY(!QFile::exists(QStringLiteral("./tmp/tarvox_config.xml")));
        QVERIFY(!QFile::exists(QStringLiteral("./tmp/ice")));
        // The operations nothing calls still keep their files.
        QVERIFY(m_editor->writeIceList());
        QCOMPARE(readFile(QStringLiteral("./tmp/ice")), QByteArray("Mum"));
        QVERIFY(m_editor->writeTarvoxConfig());
        QVERIFY(readFile(QStringLiteral("./tmp/tarvox_config.xml")).contains("<ldapvisible>0</ldapvisible>"));
    }
};

VC_TEST_MAIN(TestGorvidContactsPage)
#include "tst_GorvidContactsPage.moc"
