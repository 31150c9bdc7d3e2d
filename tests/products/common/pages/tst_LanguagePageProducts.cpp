/*
 * Runs the language and keyboard page of each product against its file. The page has a language
 * combo whose last row is User-defined and shows a custom file field, an Enable box, and the
 * input-method combo with Import and Delete; isSaved reports whether edits are pending. saveResult
 * writes language_config.xml in tmpDir and copies a user-defined language file into
 * tmpDir/language. setFormerValues and readFormerConfigFile reread that file, which reopen
 * replaces first. Foreign files are read only up to their first non-element. Every package path
 * they name must leave files outside the tree untouched.
 */
#include "AppGlobals.h"
#include "LanguagePage.h"
#include "PageProducts.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

// The language and keyboard page of every product: its controls, its file
// and what it makes of files from elsewhere. The input-method import has its
// own test.
namespace {
// The built-in input methods as a file lists them, the second current.
const QByteArray kBuiltIns = "<language-inputmethod pkg=\"\" name=\"first\" current=\"0\">"
                             "a.first/.First</language-inputmethod>"
                             "<language-inputmethod pkg=\"\" name=\"second\" current=\"1\">"
                             "b.second/.Second</language-inputmethod>";
// Row of User-defined, the last of the 40 languages.
const int kUserDefined = 39;
} // namespace

class TestLanguagePageProducts : public QObject
{
    Q_OBJECT
    ProductPage<LanguagePage> m_page{PageKind::Language};

    QComboBox* languages() { return m_page.child<QComboBox>("languageComboBox"); }
    QComboBox* methods() { return m_page.child<QComboBox>("inputMethodComboBox"); }
    QCheckBox* enable() { return m_page.child<QCheckBox>("enableLanguageCheckBox"); }
    QLineEdit* custom() { return m_page.child<QLineEdit>("customLanLineEdit"); }
    QPushButton* button(const char* name) { return m_page.child<QPushButton>(name); }
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    // Built-in names differ per product, so tests compare against these rather than against
    // literal names.
    const QStringList& builtInNames() const { return m_page.product->builtInNames; }
    // Replaces the file with a root holding body, then rereads it as an opened package would be
    // read.
    void reopen(const QByteArray& body)
    {
        writeFile(file(), "<language-config>" + body + "</language-config>");
        m_page.setting->readFormerConfigFile();
    }

private slots:
    void initTestCase_data() { addPageProductRows(); }
    // Unlike the import test, init does no first save, so the state straight after opening can be
    // checked.
    void init() { m_page.open({QStringLiteral("input_method")}); }
    void cleanup() { m_page.close(); }

    // A freshly opened page counts as saved. It offers 40 languages with English (United States)
    // chosen and the product's built-ins with its current one, and it shows Import but not Delete.
    void newPageWritesTheDefaultFile()
    {
        QVERIFY(m_page.setting->isSaved());
        QCOMPARE(languages()->count(), 40);
        QCOMPARE(languages()->itemText(0), QStringLiteral("Català"));
        QCOMPARE(languages()->itemText(36), QStringLiteral("中文 (繁體)"));
        QCOMPARE(languages()->itemText(38), QString::fromUtf8("日本語"));
        QCOMPARE(languages()->itemText(kUserDefined), QStringLiteral("User-defined"));
        QCOMPARE(languages()->currentText(), QStringLiteral("English (United States)"));
        QVERIFY(!custom()->isVisibleTo(m_page.editor));
        QVERIFY(!button("deleteButton")->isVisibleTo(m_page.editor));
        QVERIFY(button("importButton")->isVisibleTo(m_page.editor));
        QCOMPARE(m_page.editor->inputMethodNames(), builtInNames());
        QCOMPARE(m_page.editor->inputMethodIds(), m_page.product->builtInIds);
        QCOMPARE(methods()->currentIndex(), m_page.product->currentBuiltIn);
        QVERIFY(m_page.setting->saveResult());
        // The page's own path is not its file.
        QVERIFY(!QFile::exists(m_page.setting->filePath));
        const QByteArray expected =
            readFile(QStringLiteral(VC_TESTDATA_DIR "/") + QLatin1String(m_page.product->languageDefault));
        // Guards against a missing fixture, which would read as empty.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(file()), expected);
    }

    // Combo index and the language-code element that index must write; index 8 gives type FR and
    // text fr, which other tests rely on.
    void languagesRoundTrip_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("fr_FR") << 8 << QByteArray("<language-code type=\"FR\">fr</language-code>");
        QTest::newRow("pt_BR") << 19 << QByteArray("<language-code type=\"BR\">pt</language-code>");
        QTest::newRow("in_ID") << 11 << QByteArray("<language-code type=\"ID\">in</language-code>");
        QTest::newRow("iw_IL") << 9 << QByteArray("<language-code type=\"IL\">iw</language-code>");
        QTest::newRow("ja_JP") << 38 << QByteArray("<language-code type=\"JP\">ja</language-code>");
    }
    void languagesRoundTrip()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, element);
        // The other built-in input method becomes current.
        const int other = 1 - m_page.product->currentBuiltIn;
        languages()->setCurrentIndex(index);
        methods()->setCurrentIndex(other);
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains(element));
        QVERIFY(
            readFile(file()).contains("name=\"" + builtInNames().at(other).toUtf8() + "\" current=\"1\""));
        // Both choices are moved away without saving. setFormerValues then rereads the written
        // file and must bring back the index and the method, saved.
        languages()->setCurrentIndex(0);
        methods()->setCurrentIndex(1 - other);
        m_page.setting->setFormerValues();
        QCOMPARE(languages()->currentIndex(), index);
        QCOMPARE(methods()->currentIndex(), other);
        QVERIFY(m_page.setting->isSaved());
    }

    // The custom field shows only while User-defined is chosen; another row, or no row at -1,
    // hides it.
    void customRowFollowsUserDefined()
    {
        languages()->setCurrentIndex(kUserDefined);
        QVERIFY(custom()->isVisibleTo(m_page.editor));
        QVERIFY(!m_page.setting->isSaved());
        languages()->setCurrentIndex(3);
        QVERIFY(!custom()->isVisibleTo(m_page.editor));
        languages()->setCurrentIndex(kUserDefined);
        languages()->setCurrentIndex(-1);
        QVERIFY(!custom()->isVisibleTo(m_page.editor));
    }

    // Unticking Enable greys the language combo, and each toggle marks the page unsaved.
    void enableDisablesTheListAndMarksUnsaved()
    {
        enable()->setChecked(false);
        QVERIFY(!languages()->isEnabled());
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        enable()->setChecked(true);
        QVERIFY(languages()->isEnabled());
        QVERIFY(!m_page.setting->isSaved());
    }

    // With Enable off, no language-code element is written and the language folder is left as it
    // was. The undo keeps the box unticked because the file has no language.
    void disabledLanguageIsNotWrittenAndStaysOffOnUndo()
    {
        writeFile(tmpDir + QStringLiteral("/language/x.txt"), "x");
        enable()->setChecked(false);
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(!readFile(file()).contains("language-code"));
        // An unchecked box leaves the user's language folder alone.
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/language/x.txt")));
        enable()->setChecked(true);
        m_page.setting->setFormerValues();
        QVERIFY(!enable()->isChecked());
        QVERIFY(!languages()->isEnabled());
    }

    // Delete is visible for an added entry only, and it is disabled on row 0. Adding a name
    // already listed selects it instead of adding it again, so the count stays at 3.
    void deleteFollowsTheChosenInputMethod()
    {
        m_page.editor->addInputMethodName(QStringLiteral("Third"));
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(button("deleteButton")->isVisibleTo(m_page.editor));
        QVERIFY(button("deleteButton")->isEnabled());
        methods()->setCurrentIndex(1);
        QVERIFY(!button("deleteButton")->isVisibleTo(m_page.editor));
        methods()->setCurrentIndex(0);
        QVERIFY(!button("deleteButton")->isEnabled());
        m_page.editor->addInputMethodName(QStringLiteral("Third"));
        QCOMPARE(methods()->count(), 3);
        QCOMPARE(methods()->currentIndex(), 2);
    }

    // The browse button takes the path from the prompt's queued file names. With none queued it
    // acts as cancelled and leaves both the text and the saved state alone.
    void customFileFromTheDialog()
    {
        languages()->setCurrentIndex(kUserDefined);
        QVERIFY(m_page.setting->saveResult());
        custom()->setText(QStringLiteral("kept"));
        button("customLanButton")->click(); // cancelled
        QCOMPARE(custom()->text(), QStringLiteral("kept"));
        QVERIFY(m_page.setting->isSaved());
        m_page.prompt->fileNames << QStringLiteral("/home/u/lang.txt");
        button("customLanButton")->click();
        QCOMPARE(custom()->text(), QStringLiteral("/home/u/lang.txt"));
        QVERIFY(!m_page.setting->isSaved());
    }

    void userDefinedLanguageFileIsCopiedAndNamed()
    {
        writeFile(QStringLiteral("user/de.txt"), "one");
        languages()->setCurrentIndex(kUserDefined);
        QVERIFY(m_page.setting->saveResult());
        // User-defined with no file writes an empty type and an empty language-file element.
        QVERIFY(readFile(file()).contains("<language-code type=\"\">language</language-code>\n"
                                          "    <language-file></language-file>"));
        // With a file, the save copies it into tmpDir/language and writes only its bare name.
        custom()->setText(QStringLiteral("user/de.txt"));
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/de.txt")), QByteArray("one"));
        QVERIFY(readFile(file()).contains("<language-file>de.txt</language-file>"));
        // A changed file of the same name replaces the copy.
        writeFile(QStringLiteral("user/de.txt"), "two");
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/de.txt")), QByteArray("two"));
        // Choosing a listed language (8) makes the save remove the whole language folder.
        languages()->setCurrentIndex(8);
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/language")));
    }

    void userDefinedIsReadBackWithItsFile()
    {
        // The file names mine.txt. Reading it selects User-defined and shows the full path of the
        // copy in tmpDir/language, and a save keeps both the name and the copy unchanged.
        writeFile(tmpDir + QStringLiteral("/language/mine.txt"), "mine");
        reopen("<language-code type=\"\">language</language-code><language-file>mine.txt</language-file>"
               "<language-inputmethod pkg=\"\" name=\"x\" current=\"1\">a/.A</language-inputmethod>"
               "<language-inputmethod pkg=\"\" name=\"y\" current=\"0\">b/.B</language-inputmethod>");
        QCOMPARE(languages()->currentIndex(), kUserDefined);
        QCOMPARE(custom()->text(), tmpDir + QStringLiteral("/language/mine.txt"));
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains("<language-file>mine.txt</language-file>"));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/mine.txt")), QByteArray("mine"));
    }

    // The package carries the user's language file and keeps naming it after
    // it was opened and saved again.
    void userDefinedLanguageTravelsWithItsFile()
    {
        writeFile(QStringLiteral("mine/klingon.txt"), "tlhIngan");
        languages()->setCurrentIndex(kUserDefined);
        QVERIFY(custom()->isVisibleTo(m_page.editor));
        // Queued absolute path that the browse button below puts into the custom field.
        m_page.prompt->fileNames << QDir().absoluteFilePath(QStringLiteral("mine/klingon.txt"));
        button("customLanButton")->click();
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains("<language-code type=\"\">language</language-code>"));
        QVERIFY(readFile(file()).contains("<language-file>klingon.txt</language-file>"));
        QCOMPARE(readFile(tmpDir + QStringLiteral("/language/klingon.txt")), QByteArray("tlhIngan"));

        // Once the source is gone, a second setting reading the package has only the copy in
        // tmpDir/language. Its save must still name klingon.txt and keep the copy.
        QVERIFY(QDir(QStringLiteral("mine")).removeRecursively()); // opened on another machine
        const std::unique_ptr<Setting> opened = m_page.another();
        opened->readFormerConfigFile();
        auto* languageBox = opened->widget()->findChild<QComboBox*>(QStringLiteral("languageComboBox"));
        QCOMPARE(languageBox->currentIndex(), kUserDefined);
        QVERIFY(opened->saveResult());
        QVERIFY(readFile(file()).contains("<language-file>klingon.txt</language-file>"));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/language/klingon.txt")));

        // Another language then drops the copy.
        languageBox->setCurrentIndex(3);
        // Index 3 was chosen just before this save, so the save removes the language folder.
        QVERIFY(opened->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/language")));
    }

    // Files of other origin: the page reads what it can and never reaches
    // outside its lists.
    void readsForeignFilesSafely_data()
    {
        // Each row gives a file body, the expected language index, the Enable state and the
        // current input-method index.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("current");
        const QByteArray two =
            "<language-inputmethod pkg=\"\" name=\"a\" current=\"0\">a/.A</language-inputmethod>"
            "<language-inputmethod pkg=\"\" name=\"b\" current=\"1\">b/.B</language-inputmethod>";
        // Without a language, index 5 (the one the default file rereads to) is kept and Enable
        // stays off. An unknown code keeps 5 but ticks Enable. A comment ends the reading, so
        // later elements are ignored. A list with no current entry, or no list at all, gives -1. A
        // single current entry maps to row 0.
        QTest::newRow("french") << "<language-code type=\"FR\">fr</language-code>" + two << 8 << true << 1;
        QTest::newRow("no language") << two << 5 << false << 1;
        QTest::newRow("unknown code keeps the language")
            << "<language-code type=\"ZZ\">xx</language-code>" + kBuiltIns << 5 << true << 1;
        QTest::newRow("comment first stops")
            << "<!-- c --><language-code type=\"FR\">fr</language-code>" + two << 5 << false << -1;
        QTest::newRow("comment after the language stops")
            << QByteArray("<language-code type=\"DE\">de</language-code><!-- stop -->") + kBuiltIns << 3
            << true << -1;
        QTest::newRow("none current")
            << QByteArray("<language-code type=\"GB\">en</language-code>"
                          "<language-inputmethod name=\"a\">a/.A</language-inputmethod>"
                          "<language-inputmethod name=\"b\">b/.B</language-inputmethod>")
            << 4 << true << -1;
        QTest::newRow("no input methods")
            << QByteArray("<language-code type=\"US\">en</language-code>") << 5 << true << -1;
        QTest::newRow("no input methods, french")
            << QByteArray("<language-code type=\"FR\">fr</language-code>") << 8 << true << -1;
        QTest::newRow("one input method")
            << QByteArray(
                   "<language-inputmethod pkg=\"\" name=\"x\" current=\"1\">x/.X</language-inputmethod>")
            << 5 << false << 0;
    }
    // The same checks hold for every body: the lists keep exactly the product's built-ins, and no
    // Delete is shown. The page counts as saved, and its save writes one entry per built-in, none
    // of them current when current is -1.
    void readsForeignFilesSafely()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, language);
        QFETCH(bool, enabled);
        QFETCH(int, current);
        // After a package without a language, which unticked Enable.
        reopen(kBuiltIns);
        QVERIFY(!enable()->isChecked());
        reopen(body);
        QCOMPARE(languages()->currentIndex(), language);
        QCOMPARE(enable()->isChecked(), enabled);
        QCOMPARE(languages()->isEnabled(), enabled);
        QCOMPARE(m_page.editor->inputMethodNames(), builtInNames());
        QCOMPARE(m_page.editor->inputMethodIds().size(), builtInNames().size());
        QCOMPARE(methods()->count(), builtInNames().size());
        QCOMPARE(methods()->currentIndex(), current);
        QVERIFY(!button("deleteButton")->isVisibleTo(m_page.editor));
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        const QByteArray written = readFile(file());
        QCOMPARE(written.count("<language-inputmethod"), builtInNames().size());
        if (current < 0)
            QVERIFY(!written.contains("current=\"1\""));
    }

    // An opened package names the APK of an input method; deleting it must
    // not touch a file outside the tree, at the deletion, the save or an undo.
    void aPackageCannotReachOutsideThroughPkg()
    {
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        writeFile(QStringLiteral("outside/victim"), "victim");
        // Two package paths climb out with "..", one with the .apk ending and one without. Each
        // entry sits at index 2 in turn and is deleted. The page is saved, undone and saved again,
        // and through all of it the outside files must keep their content and the written file
        // must not name them.
        reopen(kBuiltIns +
               "<language-inputmethod pkg=\"../../outside/victim.apk\" name=\"Evil\" current=\"1\">e/.E"
               "</language-inputmethod><language-inputmethod pkg=\"../../outside/victim\" name=\"Evil2\" "
               "current=\"0\">f/.F</language-inputmethod>");
        QCOMPARE(methods()->itemText(2), QStringLiteral("Evil"));
        for (int i = 0; i < 2; ++i) {
            methods()->setCurrentIndex(2);
            button("deleteButton")->click();
        }
        QVERIFY(m_page.setting->saveResult());
        m_page.setting->setFormerValues();
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        QCOMPARE(readFile(QStringLiteral("outside/victim")), QByteArray("victim"));
        QVERIFY(!readFile(file()).contains("victim"));
    }

    void aCraftedEntryStaysHarmlessAfterAnUndo()
    {
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        // The crafted entry is current. After delete, save and undo, whatever stands at index 2 is
        // chosen and saved; the outside file must still be unchanged and unnamed.
        reopen("<language-code type=\"US\">en</language-code>"
               "<language-inputmethod pkg=\"\" name=\"a\" current=\"0\">a/.A</language-inputmethod>"
               "<language-inputmethod pkg=\"\" name=\"b\" current=\"0\">b/.B</language-inputmethod>"
               "<language-inputmethod pkg=\"../../outside/victim.apk\" name=\"Evil\" current=\"1\">"
               "e/.E</language-inputmethod>");
        QCOMPARE(methods()->currentText(), QStringLiteral("Evil"));
        button("deleteButton")->click();
        QVERIFY(m_page.setting->saveResult());
        m_page.setting->setFormerValues();
        methods()->setCurrentIndex(2);
        QVERIFY(m_page.setting->saveResult());
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        QVERIFY(!readFile(file()).contains("victim"));
    }

    // A file that names a language has it switched on, whatever the box
    // said before: an undo, or a package opened after one without a language.
    void aFileWithALanguageTicksEnable()
    {
        // Saved first, so the undo has a file with English (United States) to reread. The unticked
        // box and the other language are both discarded and index 5 returns, saved.
        QVERIFY(m_page.setting->saveResult());
        enable()->setChecked(false);
        languages()->setCurrentIndex(7);
        m_page.setting->setFormerValues();
        QVERIFY(enable()->isChecked());
        QVERIFY(languages()->isEnabled());
        QCOMPARE(languages()->currentIndex(), 5);
        QVERIFY(m_page.setting->isSaved());

        // A file without a language unticks Enable. The next file, with FR, must tick it again,
        // select index 8 and write the code back.
        reopen(kBuiltIns);
        QVERIFY(!enable()->isChecked());
        reopen("<language-code type=\"FR\">fr</language-code>" + kBuiltIns);
        QVERIFY(enable()->isChecked());
        QVERIFY(languages()->isEnabled());
        QCOMPARE(languages()->currentIndex(), 8);
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains("<language-code type=\"FR\">fr</language-code>"));
    }

    void missingFileKeepsTheEdits()
    {
        // No save ran in this test, so the undo has no file to read; the edit and the unsaved
        // state both stay.
        languages()->setCurrentIndex(7);
        m_page.setting->setFormerValues();
        QCOMPARE(languages()->currentIndex(), 7);
        QVERIFY(!m_page.setting->isSaved());
    }

    void failedWriteIsNotSaved_data()
    {
        QTest::addColumn<bool>("treeRemoved");
        QTest::newRow("a folder in the file's place") << false;
        QTest::newRow("no working tree") << true;
    }
    // Index 7 leaves a pending edit. The write is then made impossible, either by a folder at the
    // file's path or by removing tmpDir altogether.
    void failedWriteIsNotSaved()
    {
        QFETCH(bool, treeRemoved);
        languages()->setCurrentIndex(7);
        if (treeRemoved)
            QVERIFY(QDir(tmpDir).removeRecursively());
        else
            QVERIFY(QDir().mkpath(file()));
        m_page.checkSaveFails();
    }

    // The name an opened package gives the file is used only when it is a
    // bare name, and only while it is set; some products never take one.
    void formerFileNameMustBeBare_data() { addFormerNameRows(); }
    // rereadWithFormerName loads a package whose file name is former. The save goes to that name
    // only when it is bare and the product takes former names; otherwise it goes to the usual
    // file.
    void formerFileNameMustBeBare()
    {
        QFETCH(QString, former);
        QFETCH(bool, bare);
        m_page.rereadWithFormerName(former, bare);
        const QString written = bare && m_page.formerNameTaken() ? tmpDir + QLatin1Char('/') + former : file();
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(QFile::exists(written));
        QVERIFY(m_page.nothingEscaped(former, bare));
        // With the former names cleared and that file removed, the next save must write the usual
        // file again.
        m_page.product->clearFormerNames();
        QVERIFY(QFile::remove(written));
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(QFile::exists(file()));
    }

    // A LanguageChange event retranslates the page. It must keep User-defined, the third method
    // with its Delete button, the custom field and the saved state.
    void languageSwitchKeepsChoicesAndSavedState()
    {
        languages()->setCurrentIndex(kUserDefined);
        m_page.editor->addInputMethodName(QStringLiteral("Third"));
        QVERIFY(m_page.setting->saveResult());
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page.editor, &change);
        QCOMPARE(languages()->currentIndex(), kUserDefined);
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(custom()->isVisibleTo(m_page.editor));
        QVERIFY(button("deleteButton")->isVisibleTo(m_page.editor));
        QVERIFY(m_page.setting->isSaved());
    }
};

VC_TEST_MAIN(TestLanguagePageProducts)
#include "tst_LanguagePageProducts.moc"
