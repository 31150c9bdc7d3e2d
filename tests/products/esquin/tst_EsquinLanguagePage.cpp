/*
 * Drives the language and keyboard page of the Esquin maintenance setting through its child
 * widgets, found by object name, and checks the language_config.xml it writes into tmpDir. Each
 * test starts from an emptied tmpDir that holds an input_method folder, a ScriptedPrompt that
 * answers file dialogs, and a new setting whose page is the Esquin_MaintenanceWidget under its
 * widget(). A test changes combo boxes or check boxes and calls saveResult() to write. It then
 * calls setFormerValues() or readFormerConfigFile() to reload, and compares the page with the
 * file. cleanup deletes both objects, flushes deferred deletes and clears the global
 * Esquin_languageConfigFile, so no test passes a file name on to the next.
 */
#include "AppGlobals.h"
#include "EsquinFormerFiles.h"
#include "Esquin_MaintenanceSetting.h"
#include "Esquin_MaintenanceWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Body of the two built-in input method elements with the second one marked current; rows that add
// it to a foreign body expect the same two names back.
const QByteArray kBuiltIns = "<language-inputmethod pkg=\"\" name=\"Android Keyboard(AOSP)\" current=\"0\">"
                             "com.android.inputmethod.latin/.LatinIME</language-inputmethod>"
                             "<language-inputmethod pkg=\"\" name=\"Google Pinyin IME\" current=\"1\">"
                             "com.android.inputmethod.pinyin/.PinyinIME</language-inputmethod>";
} // namespace

class TestEsquinLanguagePage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_MaintenanceSetting* m_setting = nullptr;
    // Looked up in init as a descendant of the setting's widget; every widget accessor below
    // searches under it.
    Esquin_MaintenanceWidget* m_page = nullptr;
    // Created before the setting, so file dialogs the page opens return the names a test queues in
    // fileNames.
    ScriptedPrompt* m_prompt = nullptr;

    // Each accessor searches by object name on every call instead of caching, so it always finds
    // the widget the page currently holds.
    QComboBox* languages() { return m_page->findChild<QComboBox*>(QStringLiteral("languageComboBox")); }
    QComboBox* methods() { return m_page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox")); }
    QCheckBox* enable() { return m_page->findChild<QCheckBox*>(QStringLiteral("enableLanguageCheckBox")); }
    QLineEdit* customFile() { return m_page->findChild<QLineEdit*>(QStringLiteral("customLanLineEdit")); }
    QPushButton* deleteButton() { return m_page->findChild<QPushButton*>(QStringLiteral("deleteButton")); }
    // Default place of the language file; formerFileNameIsUsedWhenPlain shows when
    // Esquin_languageConfigFile replaces the name.
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    void reopen(const QByteArray& body)
    {
        // Wraps body in the root element and overwrites the file, so a row needs only the inner
        // elements.
        writeFile(file(), "<language-config>" + body + "</language-config>");
        // Makes the setting read the file just written, as when a package made elsewhere is
        // opened.
        m_setting->readFormerConfigFile();
    }

private slots:
    void init()
    {
        // Several tests assert that a file or folder is absent, so whatever an earlier test left
        // behind must go first.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/input_method")));
        m_prompt = new ScriptedPrompt;
        // Constructing the setting builds the page; newPageWritesTheDefaultFile checks that saving
        // never writes to the maintenance path given here.
        m_setting = new Esquin::Esquin_MaintenanceSetting(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                          QStringLiteral("Language&&keybord"));
        m_page = m_setting->widget()->findChild<Esquin_MaintenanceWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Objects scheduled with deleteLater during the test are destroyed now instead of during
        // the next test's init.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The file name is global state, so a value set by one test would redirect every later
        // test's writes.
        Esquin_languageConfigFile.clear();
    }

    void newPageWritesTheDefaultFile()
    {
        // Forty entries, with the user-defined choice last at index 39 and a page that opens on
        // English (United States).
        QCOMPARE(languages()->count(), 40);
        QCOMPARE(languages()->currentText(), QStringLiteral("English (United States)"));
        QCOMPARE(languages()->itemText(36), QStringLiteral("中文 (繁體)"));
        QCOMPARE(languages()->itemText(39), QStringLiteral("User-defined"));
        QCOMPARE(m_page->inputMethodNames(), QStringList({QStringLiteral("Android Keyboard(AOSP)"),
                                                          QStringLiteral("Google Pinyin IME")}));
        QVERIFY(!deleteButton()->isVisibleTo(m_page));
        // A freshly built page counts as saved, yet saveResult still writes the default file
        // below.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/maintenance_config.xml")));
        // In the default file the first input method is current, while kBuiltIns mark the second.
        QCOMPARE(
            readFile(file()),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<language-config>\n"
                       "    <language-code type=\"US\">en</language-code>\n"
                       "    <language-inputmethod pkg=\"\" name=\"Android Keyboard(AOSP)\" current=\"1\">"
                       "com.android.inputmethod.latin/.LatinIME</language-inputmethod>\n"
                       "    <language-inputmethod pkg=\"\" name=\"Google Pinyin IME\" current=\"0\">"
                       "com.android.inputmethod.pinyin/.PinyinIME</language-inputmethod>\n"
                       "</language-config>\n"));
    }

    void languagesRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("element");
        // Each row pairs a combo index with the element it must produce, type holding the region
        // and the text holding the language code.
        QTest::newRow("pt_BR") << 19 << QByteArray("<language-code type=\"BR\">pt</language-code>");
        QTest::newRow("in_ID") << 11 << QByteArray("<language-code type=\"ID\">in</language-code>");
        QTest::newRow("iw_IL") << 9 << QByteArray("<language-code type=\"IL\">iw</language-code>");
        QTest::newRow("ja_JP") << 38 << QByteArray("<language-code type=\"JP\">ja</language-code>");
    }
    // Edits mark the page unsaved. After saving, both combos are reset to 0, and setFormerValues
    // must restore the saved language, the input method at index 1 and the saved state.
    void languagesRoundTrip()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, element);
        languages()->setCurrentIndex(index);
        methods()->setCurrentIndex(1);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(file()).contains(element));
        languages()->setCurrentIndex(0);
        methods()->setCurrentIndex(0);
        m_setting->setFormerValues();
        QCOMPARE(languages()->currentIndex(), index);
        QCOMPARE(methods()->currentIndex(), 1);
        QVERIFY(m_setting->isSaved());
    }

    // The package carries the user's language file and keeps naming it after
    // it was opened and saved again.
    void userDefinedLanguageTravelsWithItsFile()
    {
        // Written relative to the working directory, outside tmpDir, so removing it later shows
        // that the package no longer needs the original.
        writeFile(QStringLiteral("mine/klingon.txt"), "tlhIngan");
        languages()->setCurrentIndex(39);
        QVERIFY(customFile()->isVisibleTo(m_page));
        // Queued before the click so the dialog returns this absolute path.
        m_prompt->fileNames << QDir().absoluteFilePath(QStringLiteral("mine/klingon.txt"));
        m_page->findChild<QPushButton*>(QStringLiteral("customLanButton"))->click();
        QVERIFY(m_setting->saveResult());
        // A user-defined language is written with an empty type and the placeholder code, and its
        // file is named by base name only.
        QVERIFY(readFile(file()).contains("<language-code type=\"\">language</language-code>"));
        QVERIFY(readFile(file()).contains("<language-file>klingon.txt</language-file>"));
        // Saving copies the chosen file into a language folder inside tmpDir.
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/klingon.txt")), QByteArray("tlhIngan"));

        QVERIFY(QDir(QStringLiteral("mine")).removeRecursively()); // opened on another machine
        // A second setting over the same tmpDir stands for reopening the package and reads the
        // file saved above.
        Esquin::Esquin_MaintenanceSetting opened(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                 QStringLiteral("Language&&keybord"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Esquin_MaintenanceWidget*>();
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("languageComboBox"))->currentIndex(), 39);
        QVERIFY(opened.saveResult());
        QVERIFY(readFile(file()).contains("<language-file>klingon.txt</language-file>"));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/language/klingon.txt")));

        // Another language then drops the copy.
        page->findChild<QComboBox*>(QStringLiteral("languageComboBox"))->setCurrentIndex(3);
        QVERIFY(opened.saveResult());
        // The whole language folder goes, not only the copied file, once the chosen language is no
        // longer user-defined.
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/language")));
    }

    void disabledLanguageIsNotWritten()
    {
        // Unchecking greys out the language combo and counts as an edit.
        enable()->setChecked(false);
        QVERIFY(!languages()->isEnabled());
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // A disabled language writes no language-code element, so the disabled state is kept by
        // its absence.
        QVERIFY(!readFile(file()).contains("language-code"));
        enable()->setChecked(true);
        // Checking again and then undoing brings back the saved, disabled state, not the last
        // click.
        m_setting->setFormerValues();
        QVERIFY(!enable()->isChecked());
        QVERIFY(!languages()->isEnabled());
    }

    // Files of other origin: the page reads what it can and never reaches
    // outside its lists.
    void readsForeignFilesSafely_data()
    {
        // body is what reopen wraps, language the expected combo index, names and current the
        // expected input method list and selection.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        const QStringList builtIns{QStringLiteral("Android Keyboard(AOSP)"),
                                   QStringLiteral("Google Pinyin IME")};
        // A file without input methods falls back to the two built-ins with none selected.
        QTest::newRow("no input method")
            << QByteArray("<language-code type=\"FR\">fr</language-code>") << 8 << builtIns << -1;
        // A single foreign method is not kept: the built-ins come back with the first selected,
        // and with no language-code element the language stays at index 5.
        QTest::newRow("one input method")
            << QByteArray(
                   "<language-inputmethod pkg=\"\" name=\"x\" current=\"1\">x/.X</language-inputmethod>")
            << 5 << builtIns << 0;
        // An unknown code leaves the language at index 5, and the built-ins keep the current mark
        // on the second entry.
        QTest::newRow("unknown code keeps the language")
            << QByteArray("<language-code type=\"ZZ\">xx</language-code>") + kBuiltIns << 5 << builtIns << 1;
        // Reading stops at the comment: the German code before it gives index 3, but the input
        // methods after it are not read, so the built-ins return with none selected.
        QTest::newRow("comment ends the reading")
            << QByteArray("<language-code type=\"DE\">de</language-code><!-- stop -->") + kBuiltIns << 3
            << builtIns << -1;
    }
    // Besides the lists shown, the id list must match the names in length. The delete button stays
    // hidden for built-ins, the page counts as saved after reading, and saving writes one element
    // per name.
    void readsForeignFilesSafely()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, language);
        QFETCH(QStringList, names);
        QFETCH(int, current);
        reopen(body);
        QCOMPARE(languages()->currentIndex(), language);
        QCOMPARE(m_page->inputMethodNames(), names);
        QCOMPARE(m_page->inputMethodIds().size(), names.size());
        QCOMPARE(methods()->currentIndex(), current);
        QVERIFY(!deleteButton()->isVisibleTo(m_page));
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(file()).count("<language-inputmethod"), names.size());
    }

    void aPackageCannotReachOutsideThroughPkg()
    {
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        writeFile(QStringLiteral("outside/victim"), "victim");
        // Two entries whose pkg climbs two folders up are added after the built-ins.
        reopen(kBuiltIns +
               "<language-inputmethod pkg=\"../../outside/victim.apk\" name=\"Evil\" current=\"1\">e/.E"
               "</language-inputmethod><language-inputmethod pkg=\"../../outside/victim\" name=\"Evil2\" "
               "current=\"0\">f/.F</language-inputmethod>");
        QCOMPARE(methods()->itemText(2), QStringLiteral("Evil"));
        // After the first deletion the second entry moves up to index 2, so the same index is
        // selected twice.
        for (int i = 0; i < 2; ++i) {
            methods()->setCurrentIndex(2);
            deleteButton()->click();
        }
        QVERIFY(m_setting->saveResult());
        // Undo after a save reloads the saved state, in which both entries are already gone, and
        // saving again must not touch the files outside.
        m_setting->setFormerValues();
        QVERIFY(m_setting->saveResult());
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        QCOMPARE(readFile(QStringLiteral("outside/victim")), QByteArray("victim"));
        QVERIFY(!readFile(file()).contains("victim"));
    }

    void formerFileNameIsUsedWhenPlain()
    {
        // A plain name is used inside tmpDir.
        Esquin_languageConfigFile = QStringLiteral("lang.xml");
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/lang.xml")));
        // A name with a parent-folder part is not followed; the default name in tmpDir is written
        // instead and nothing appears in the working directory.
        Esquin_languageConfigFile = QStringLiteral("../lang.xml");
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(file()));
        QVERIFY(!QFile::exists(QStringLiteral("lang.xml")));
    }

    void failedWriteIsNotSaved()
    {
        languages()->setCurrentIndex(2);
        // Removing tmpDir after an edit makes the write fail; saveResult reports it and the page
        // stays unsaved.
        QVERIFY(QDir(tmpDir).removeRecursively());
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }
};

// Q_OBJECT is declared in this .cpp, so the moc output is included at the end of the file.
VC_TEST_MAIN(TestEsquinLanguagePage)
#include "tst_EsquinLanguagePage.moc"
