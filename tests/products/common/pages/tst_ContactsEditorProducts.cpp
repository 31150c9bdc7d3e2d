/*
 * Runs each test slot once per product row taken from products(), which holds, for each product,
 * the page constructor, the global former-name string, the expected encodings, the control names
 * and table-driven foreign files. Every test first calls open(), which fetches the row's product,
 * builds its page on kFile into m_page and finds the product's editor widget by class name. The
 * helpers combo, server, saved, read and switchLanguage all work through m_product and m_editor,
 * so they only work after open(). init and cleanup give each test a fresh working tree and empty
 * former names, and cleanup destroys the page before flushing deferred deletes.
 */
#include "AppGlobals.h"
#include "DelmorFormerFiles.h"
#include "Delmor_PhonebookSetting.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_PhonebookSetting.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <memory>

// The contacts pages that keep phonebook_config.xml alone (Delmor, Gorvid):
// the file a new page writes, what the page makes of files from elsewhere,
// the file name an opened package gives, failed reads and writes and the
// language switch. What only one product's page has is in its own test.
namespace {
// Every page here is built on this exact string, and the package test compares m_page->filePath
// with it, so the two must stay spelled alike.
const QString kFile = QStringLiteral("./tmp/phonebook_config.xml");

// A file body read from elsewhere and a piece of what the next save writes.
struct ForeignFile
{
    const char* name;
    // Given without the root element; read() wraps it in <phonebook-config> before the page reads
    // it.
    QByteArray body;
    // Matched as a substring of the flattened save, so it may begin or end in the middle of an
    // element.
    QByteArray written;
};
using Choices = QList<QPair<const char*, int>>;

// One product's row data, copied by value into QTest rows. The pointer members refer to a function
// and a global string, so they stay valid in every copy.
struct ContactsEditorProduct
{
    const char* name = "";
    // Returns a new page that the caller owns; open() hands it straight to m_page.
    Setting* (*make)(const QString& path) = nullptr;
    // The global the page consults for a package-given file name; a read empties it, and init and
    // cleanup clear it so one test's name never redirects the next test's read.
    QString* formerName = nullptr;
    const char* defaultFile = ""; // in the test data
    // The item texts expected, in this order, in each of the three encoding boxes.
    QStringList encodings;
    // Object names that differ between the products; server() and the interval check look the
    // controls up by them.
    const char* serverEdit = "";
    const char* intervalBox = "";
    // Choices other than the first, made before a foreign file is read so
    // that a kept one shows.
    Choices presets;
    // Each entry becomes one row of readsFilesFromElsewhere, labelled with the product and the
    // entry name.
    QList<ForeignFile> foreignFiles;
    // Choices made before a language switch.
    Choices switchChoices;
};

// Adapts both page constructors to the one function-pointer type in ContactsEditorProduct; both
// products get the same page title.
template <class Page> Setting* makePage(const QString& path)
{
    return new Page(path, QStringLiteral("Contacts Setting"));
}

// The list is built once, by an immediately called lambda, into a function-local static and
// returned by reference, so the data rows, init and cleanup all see the same entries and the same
// formerName pointers.
const QList<ContactsEditorProduct>& products()
{
    static const QList<ContactsEditorProduct> list = [] {
        ContactsEditorProduct delmor;
        delmor.name = "Delmor";
        delmor.make = &makePage<Delmor::Delmor_PhonebookSetting>;
        delmor.formerName = &Delmor_phonebookConfigFile;
        delmor.defaultFile = "page_phonebook_default_delmor.xml";
        delmor.encodings = QStringList{QStringLiteral("UTF-8"), QStringLiteral("GBK")};
        delmor.serverEdit = "serverLineEdit";
        delmor.intervalBox = "intervalComboBox";
        // With encodings {UTF-8, GBK}, index 1 in an encoding box is GBK, which is why the
        // foreign-file rows below expect GBK wherever the file gives an encoding the page does not
        // list.
        delmor.presets = {{"downloadEncodingComboBox", 1},
                          {"importEncodingComboBox", 1},
                          {"exportEncodingComboBox", 1},
                          {"importFileTypeComboBox", 1},
                          {"exportFileTypeComboBox", 1}};
        // The download's yes/no takes any text but "0", the import's only
        // "0" and "1"; a value the page does not offer keeps the current
        // choice, so the next save never writes "-1" or nothing.
        delmor.foreignFiles = {
            {"download yes from any text",
             "<Download><rm-redup>yes</rm-redup><clear-old>2</clear-old></Download>",
             "<rm-redup>1</rm-redup><clear-old>1</clear-old><file-encoding>GBK"},
            {"import yes only from 1",
             "<ImportExport type=\"Import\"><rm-redup>yes</rm-redup><clear-old>1</clear-old></ImportExport>",
             "<ImportExport type=\"Import\"><rm-redup>0</rm-redup><clear-old>1</clear-old>"},
            {"mode 3 and an odd interval change nothing",
             "<Download><download-mode>3</download-mode><update-interval>90</update-interval></Download>",
             "<download-mode>2</download-mode>"},
            {"file type out of range keeps the choice",
             "<ImportExport type=\"Import\"><file-type>7</file-type></ImportExport>"
             "<ImportExport type=\"Export\"><file-type>-1</file-type></ImportExport>",
             "<file-type>1</file-type><file-encoding>GBK</file-encoding></ImportExport>"
             "<ImportExport type=\"Export\"><file-type>1</file-type>"},
            {"a file type that is no number is xml",
             "<ImportExport type=\"Export\"><file-type>csv</file-type></ImportExport>",
             "<ImportExport type=\"Export\"><file-type>0</file-type>"},
            {"unknown encodings keep the choice",
             "<Download><file-encoding>utf-8</file-encoding></Download>"
             "<ImportExport type=\"Import\"><file-encoding></file-encoding></ImportExport>"
             "<ImportExport type=\"Export\"><file-encoding>Big5</file-encoding></ImportExport>",
             "<file-encoding>GBK</file-encoding><update-interval>0</update-interval></Download>"
             "<ImportExport type=\"Import\"><rm-redup>0</rm-redup><clear-old>0</clear-old>"
             "<file-type>1</file-type><file-encoding>GBK</file-encoding></ImportExport>"
             "<ImportExport type=\"Export\"><file-type>1</file-type><file-encoding>GBK</file-encoding>"},
            {"the later section wins",
             "<Download><download-url>a</download-url></Download>"
             "<Download><download-url>b</download-url></Download>",
             "<download-url>b</download-url>"}};
        // Index 3 rather than 0 so that a reset to the default after the switch would be seen; the
        // test later moves it to index 2 to leave the page unsaved.
        delmor.switchChoices = {{"intervalComboBox", 3}};

        ContactsEditorProduct gorvid;
        gorvid.name = "Gorvid";
        gorvid.make = &makePage<Gorvid::Gorvid_PhonebookSetting>;
        gorvid.formerName = &Gorvid_phonebookConfigFile;
        gorvid.defaultFile = "page_phonebook_default_gorvid.xml";
        // Built from Latin-1 literals in the order the boxes must list them, since items() is
        // compared as an ordered list.
        for (const char* encoding : {"UTF-8", "GBK", "UTF-16", "UTF-32", "Big5", "Big5-HKSCS", "SHIFT-JIS",
                                     "ISO8859-1", "ISO8859-15", "Windows-1251", "EUC-KR"})
            gorvid.encodings << QLatin1String(encoding);
        gorvid.serverEdit = "downloadServerLineEdit";
        gorvid.intervalBox = "updateIntervalComboBox";
        gorvid.presets = {{"importFileTypeComboBox", 2},
                          {"updateIntervalComboBox", 2},
                          {"downloadEncodingComboBox", 1},
                          {"downloadModeComboBox", 2}};
        gorvid.foreignFiles = {
            {"\"yes\" ticks a Download box",
             "<Download><rm-redup>yes</rm-redup><clear-old></clear-old></Download>",
             "<rm-redup>1</rm-redup><clear-old>1</clear-old><file-encoding>"},
            {"\"yes\" leaves an Import box",
             "<ImportExport type=\"Import\"><rm-redup>yes</rm-redup><clear-old>1</clear-old></ImportExport>",
             "type=\"Import\"><rm-redup>0</rm-redup><clear-old>1</clear-old>"},
            {"unknown file type keeps the choice",
             "<ImportExport type=\"Import\"><file-type>7</file-type></ImportExport>",
             "<file-type>2</file-type><file-encoding>UTF-8</file-encoding></ImportExport>"
             "<ImportExport type=\"Export\">"},
            {"ImportExport without a type skipped",
             "<ImportExport><file-type>1</file-type></ImportExport>"
             "<ImportExport type=\"import\"><file-type>1</file-type></ImportExport>",
             "type=\"Import\"><rm-redup>0</rm-redup><clear-old>0</clear-old><file-type>2</file-type>"},
            {"unknown interval and encoding keep the choice",
             "<Download><update-interval>60</update-interval><file-encoding>utf-8</file-encoding>"
             "<download-mode>9</download-mode></Download>",
             "<download-mode>1</download-mode><download-url></download-url><rm-redup>0</rm-redup>"
             "<clear-old>0</clear-old><file-encoding>GBK</file-encoding><update-interval>240</"
             "update-interval>"}};
        // Download mode at index 3 comes first, so the unsaved check moves that box to index 2.
        gorvid.switchChoices = {
            {"downloadModeComboBox", 3}, {"updateIntervalComboBox", 2}, {"exportFileTypeComboBox", 1}};
        // The order here is the row order, and each row is named after the product.
        return QList<ContactsEditorProduct>{delmor, gorvid};
    }();
    return list;
}

// Removes the writer's four-space indents and line breaks so that expectations can span elements,
// e.g. "<a>\n    <b>1</b>\n</a>\n" becomes "<a><b>1</b></a>".
QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}

// Item texts in box order, for comparing a whole list at once.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace
// Lets QTest columns and QFETCH carry the struct.
Q_DECLARE_METATYPE(ContactsEditorProduct)

class TestContactsEditorProducts : public QObject
{
    Q_OBJECT
    ContactsEditorProduct m_product;
    // Owns the page under test; reset in cleanup so that every test starts without one.
    std::unique_ptr<Setting> m_page;
    // Not owning: points into m_page's widget tree, so it is cleared together with the page.
    QWidget* m_editor = nullptr;

    // For tests that need no column but the product; each row is named after its product.
    static void addProductRows()
    {
        QTest::addColumn<ContactsEditorProduct>("product");
        for (const ContactsEditorProduct& product : products())
            QTest::newRow(product.name) << product;
    }
    // The row's product page, new, in a fresh working tree.
    void open()
    {
        QFETCH(ContactsEditorProduct, product);
        m_product = product;
        m_page.reset(product.make(kFile));
        const QByteArray editor = QByteArray(product.name) + "_PhonebookWidget";
        for (QWidget* child : m_page->widget()->findChildren<QWidget*>()) {
            if (editor == child->metaObject()->className())
                m_editor = child;
        }
        QVERIFY(m_editor);
    }
    template <typename T> T* child(const char* name) const
    {
        // Searches recursively beneath the editor by object name; null when nothing matches.
        return m_editor->findChild<T*>(QLatin1String(name));
    }
    QComboBox* combo(const char* name) const { return child<QComboBox>(name); }
    QLineEdit* server() const { return child<QLineEdit>(m_product.serverEdit); }
    // Returns an empty array when the save fails, so a later contains() check fails instead of
    // reading a stale file.
    QByteArray saved() { return m_page->saveResult() ? flat(readFile(m_page->filePath)) : QByteArray(); }
    void read(const QByteArray& body)
    {
        // Overwrites the page's own file; with the former name cleared, this is the file the page
        // reads.
        writeFile(kFile, "<phonebook-config>" + body + "</phonebook-config>");
        m_page->readFormerConfigFile();
    }
    void switchLanguage()
    {
        // Sent synchronously to the editor, as Qt does when the application language changes, so
        // its change handling runs before the next check.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_editor, &change);
    }

private slots:
    void init()
    {
        // Each test starts with a fresh working tree, so no file from an earlier test is read or
        // counted.
        QVERIFY(freshWorkingTree());
        for (const ContactsEditorProduct& product : products())
            product.formerName->clear();
    }
    void cleanup()
    {
        // The page goes first, and m_editor is cleared because it pointed into the destroyed
        // widget tree.
        m_page.reset();
        m_editor = nullptr;
        // Destroys now any object scheduled with deleteLater, before the next test builds a page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const ContactsEditorProduct& product : products())
            product.formerName->clear();
    }

    void newPageWritesTheDefaultFileOnly_data() { addProductRows(); }
    // A new page counts as saved before any save, and its first save writes the product's default
    // file byte for byte. The empty check makes a missing test-data file fail here, not in the
    // comparison.
    void newPageWritesTheDefaultFileOnly()
    {
        open();
        QVERIFY(m_page->isSaved());
        for (const char* box :
             {"downloadEncodingComboBox", "importEncodingComboBox", "exportEncodingComboBox"})
            QCOMPARE(items(combo(box)), m_product.encodings);
        QCOMPARE(combo(m_product.intervalBox)->currentText(), QStringLiteral("None"));
        QVERIFY(m_page->saveResult());
        const QByteArray expected =
            readFile(QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(m_product.defaultFile));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(kFile), expected);
        // The save leaves nothing else in tmp besides the contacts file.
        QCOMPARE(QDir(tmpDir).entryList(QDir::Files), QStringList({QStringLiteral("phonebook_config.xml")}));
        QVERIFY(m_page->isSaved());
    }

    void readsFilesFromElsewhere_data()
    {
        QTest::addColumn<ContactsEditorProduct>("product");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");
        for (const ContactsEditorProduct& product : products()) {
            for (const ForeignFile& file : product.foreignFiles)
                QTest::addRow("%s: %s", product.name, file.name) << product << file.body << file.written;
        }
    }
    // The presets are set before the read, so a value the file cannot change shows up in the save
    // as the preset rather than as the default.
    void readsFilesFromElsewhere()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        open();
        for (const auto& preset : m_product.presets)
            combo(preset.first)->setCurrentIndex(preset.second);
        read(body);
        QVERIFY(m_page->isSaved());
        const QByteArray file = saved();
        QVERIFY2(file.contains(written), file.constData());
        // An index of -1 written out as a value would show up here.
        QVERIFY(!file.contains("-1"));
        // These pages never write the iceContacts element that the other contacts page writes.
        QVERIFY(!file.contains("iceContacts"));
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<ContactsEditorProduct>("product");
        QTest::addColumn<QByteArray>("content");
        for (const ContactsEditorProduct& product : products()) {
            QTest::addRow("%s: missing", product.name) << product << QByteArray();
            QTest::addRow("%s: not XML", product.name)
                << product << QByteArray("<phonebook-config><Download>");
        }
    }
    // The server text is edited first, so a read that changed anything would show. In the
    // "missing" row nothing is written, and the fresh working tree then holds no contacts file.
    void unreadableFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        open();
        server()->setText(QStringLiteral("kept"));
        if (!content.isEmpty())
            writeFile(kFile, content);
        m_page->setFormerValues();
        QCOMPARE(server()->text(), QStringLiteral("kept"));
        // The edit stays unsaved, because a failed read does not mark the page as saved.
        QVERIFY(!m_page->isSaved());
    }

    void failedWriteIsNotSaved_data() { addProductRows(); }
    // Ticking the box leaves the page unsaved; a directory made at the file's own path then makes
    // the write fail.
    void failedWriteIsNotSaved()
    {
        open();
        child<QCheckBox>("downloadClearOldCheckBox")->setChecked(true);
        QVERIFY(QDir().mkpath(kFile));
        QVERIFY(!m_page->saveResult());
        QVERIFY(!m_page->isSaved());
    }

    // The menu of an opened package may name the contacts file: a bare name
    // is used for that open and the saves after it; the next open that names
    // none goes back to phonebook_config.xml. No name leads the page out of
    // the working tree or onto another page's file.
    void packageNamesItsContactsFile_data()
    {
        QTest::addColumn<ContactsEditorProduct>("product");
        QTest::addColumn<QString>("former");
        QTest::addColumn<bool>("taken");
        for (const ContactsEditorProduct& product : products()) {
            QTest::addRow("%s: bare name", product.name) << product << "contacts_a.xml" << true;
            QTest::addRow("%s: outside the tree", product.name) << product << "../x.xml" << false;
            QTest::addRow("%s: two levels up", product.name) << product << "../../outside.xml" << false;
            QTest::addRow("%s: another page's file", product.name) << product << "menu.xml" << false;
        }
    }
    // Three files are written: the page's own file, a named one and menu.xml with another root
    // element, so the server text shows which file was read and menu.xml shows whether it was
    // touched.
    void packageNamesItsContactsFile()
    {
        QFETCH(QString, former);
        QFETCH(bool, taken);
        open();
        writeFile(kFile, "<phonebook-config><Download><download-url>own</download-url></Download>"
                         "</phonebook-config>");
        writeFile(QStringLiteral("./tmp/contacts_a.xml"), "<phonebook-config><Download><download-url>named"
                                                          "</download-url></Download></phonebook-config>");
        writeFile(QStringLiteral("./tmp/menu.xml"), "<menu version=\"6\"/>");
        *m_product.formerName = former;
        m_page->readFormerConfigFile();
        // The read consumes the name, leaving the global empty.
        QVERIFY(m_product.formerName->isEmpty());
        QCOMPARE(server()->text(), taken ? QStringLiteral("named") : QStringLiteral("own"));
        QVERIFY(m_page->saveResult());
        // A taken name becomes the save path, e.g. "contacts_a.xml" gives "./tmp/contacts_a.xml";
        // a refused one leaves kFile.
        QCOMPARE(m_page->filePath, taken ? QStringLiteral("./tmp/") + former : kFile);
        QCOMPARE(readFile(QStringLiteral("./tmp/menu.xml")), QByteArray("<menu version=\"6\"/>"));
        // For names that climb out of tmp, the save must not have created the file they point to.
        if (former.startsWith(QLatin1String("..")))
            QVERIFY(!QFileInfo::exists(QDir::cleanPath(tmpDir + QLatin1Char('/') + former)));
        // The next package names no file: the page's own file again.
        m_page->readFormerConfigFile();
        QCOMPARE(server()->text(), QStringLiteral("own"));
        QCOMPARE(m_page->filePath, kFile);
    }

    void languageSwitchKeepsChoicesAndSavedState_data() { addProductRows(); }
    // The texts are recorded before the switch and compared after it, so both the index and the
    // shown text must survive the retranslation.
    void languageSwitchKeepsChoicesAndSavedState()
    {
        open();
        QStringList texts;
        for (const auto& choice : m_product.switchChoices) {
            combo(choice.first)->setCurrentIndex(choice.second);
            texts << combo(choice.first)->currentText();
        }
        QVERIFY(m_page->saveResult());
        switchLanguage();
        for (int i = 0; i < m_product.switchChoices.size(); ++i) {
            QComboBox* box = combo(m_product.switchChoices.at(i).first);
            QCOMPARE(box->currentIndex(), m_product.switchChoices.at(i).second);
            QCOMPARE(box->currentText(), texts.at(i));
        }
        QVERIFY(m_page->isSaved());
        // An unsaved page stays unsaved.
        const auto& first = m_product.switchChoices.first();
        // E.g. Delmor's interval moves from index 3 to 2, which the switch must not turn into a
        // saved state.
        combo(first.first)->setCurrentIndex(first.second - 1);
        switchLanguage();
        QVERIFY(!m_page->isSaved());
    }
};

VC_TEST_MAIN(TestContactsEditorProducts)
#include "tst_ContactsEditorProducts.moc"
