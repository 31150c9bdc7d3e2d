/*
 * Tests the language page of the Fenzic maintenance setting, apart from input-method import: the
 * 40-entry language list ending in "User-defined", the enable check box, the custom language-file
 * row, and the choice among input methods. It also checks how saving writes language_config.xml
 * and copies a user language file into tmpDir/language. It covers how reading an opened package
 * and undo set the controls and the saved flag. Unlike the import test, init does not save, so no
 * language file exists when a test starts. The readFile member writes a body inside
 * language-config and opens it as a package; the file helper of the same name is reached as
 * ::readFile.
 */
#include "AppGlobals.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_MaintenanceSetting.h"
#include "Fenzic_MaintenanceWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

// The page's own controls and files; the input-method import has its own test.
class TestFenzicLanguagePage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_MaintenanceSetting* m_setting = nullptr;
    // Owned through m_setting's widget; valid only between init and cleanup.
    Fenzic_MaintenanceWidget* m_page = nullptr;
    // Its fileNames queue answers the custom-language file dialog, and an empty queue acts as a
    // cancelled dialog.
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* languages() { return m_page->findChild<QComboBox*>(QStringLiteral("languageComboBox")); }
    QComboBox* methods() { return m_page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox")); }
    QCheckBox* enable() { return m_page->findChild<QCheckBox*>(QStringLiteral("enableLanguageCheckBox")); }
    // The custom-file row, shown only while "User-defined" is chosen.
    QLineEdit* custom() { return m_page->findChild<QLineEdit*>(QStringLiteral("customLanLineEdit")); }
    QPushButton* button(const char* name) { return m_page->findChild<QPushButton*>(QLatin1String(name)); }
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    // Hides the global readFile from TestFiles.h inside this class, which is why the tests call
    // that one as ::readFile.
    void readFile(const QByteArray& body)
    {
        writeFile(file(), "<language-config>" + body + "</language-config>");
        // Reads the file as an opened package, the same path that undo and opening take.
        m_setting->readFormerConfigFile();
    }

private slots:
    void init()
    {
        QDir(tmpDir).removeRecursively();
        // No save follows here, so tests that check a missing file or the first save start without
        // language_config.xml.
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/input_method")));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_MaintenanceSetting(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                          QStringLiteral("Language&&keybord"));
        m_page = m_setting->widget()->findChild<Fenzic_MaintenanceWidget*>();
        QVERIFY(m_page);
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        // Runs objects queued with deleteLater before the next test builds a new setting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // formerFileNameMustBeAPlainName sets this global, and the next test's save would
        // otherwise go to that name.
        Fenzic_languageConfigFile.clear();
    }

    void freshPage()
    {
        QVERIFY(m_setting->isSaved());
        // Index 39 is always "User-defined", and a fresh page selects English (United States),
        // which readingEdgeCases finds at index 5.
        QCOMPARE(languages()->count(), 40);
        QCOMPARE(languages()->itemText(0), QStringLiteral("Català"));
        QCOMPARE(languages()->itemText(38), QString::fromUtf8("日本語"));
        QCOMPARE(languages()->itemText(39), QStringLiteral("User-defined"));
        QCOMPARE(languages()->currentText(), QStringLiteral("English (United States)"));
        QVERIFY(!custom()->isVisibleTo(m_page));
        // Delete stays hidden while a built-in input method is selected; import is always offered.
        QVERIFY(!button("deleteButton")->isVisibleTo(m_page));
        QVERIFY(button("importButton")->isVisibleTo(m_page));
        QCOMPARE(m_page->inputMethodNames(), QStringList({QStringLiteral("Android Keyboard(AOSP)"),
                                                          QStringLiteral("Google Pinyin IME")}));
        QCOMPARE(m_page->inputMethodIds(),
                 QStringList({QStringLiteral("com.android.inputmethod.latin/.LatinIME"),
                              QStringLiteral("com.android.inputmethod.pinyin/.PinyinIME")}));
    }

    void savesTheDefaultFileUnderItsOwnName()
    {
        QVERIFY(m_setting->saveResult());
        // The page writes only its own language_config.xml; the setting's filePath stays
        // unwritten.
        QVERIFY(!QFile::exists(m_setting->filePath));
        const QByteArray xml = ::readFile(file());
        QVERIFY(xml.contains("<language-code type=\"US\">en</language-code>"));
        QVERIFY(
            xml.contains("<language-inputmethod pkg=\"\" name=\"Android Keyboard(AOSP)\" current=\"1\">"));
        QVERIFY(xml.contains("<language-inputmethod pkg=\"\" name=\"Google Pinyin IME\" current=\"0\">"));
    }

    void customRowFollowsUserDefined()
    {
        // Choosing "User-defined" shows the custom row and counts as an edit.
        languages()->setCurrentIndex(39);
        QVERIFY(custom()->isVisibleTo(m_page));
        QVERIFY(!m_setting->isSaved());
        languages()->setCurrentIndex(3);
        QVERIFY(!custom()->isVisibleTo(m_page));
        languages()->setCurrentIndex(39);
        // Clearing the selection to -1 hides the row as well, not only choosing another language.
        languages()->setCurrentIndex(-1);
        QVERIFY(!custom()->isVisibleTo(m_page));
    }

    void enableDisablesTheListAndMarksUnsaved()
    {
        // The check box enables or disables the language list, and either change marks the page
        // unsaved.
        enable()->setChecked(false);
        QVERIFY(!languages()->isEnabled());
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        enable()->setChecked(true);
        QVERIFY(languages()->isEnabled());
        QVERIFY(!m_setting->isSaved());
    }

    void deleteFollowsTheChosenInputMethod()
    {
        // addInputMethodName appends the name and selects it; as the third entry it can be
        // deleted.
        m_page->addInputMethodName(QStringLiteral("Third"));
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(button("deleteButton")->isVisibleTo(m_page));
        QVERIFY(button("deleteButton")->isEnabled());
        methods()->setCurrentIndex(1);
        // At index 1 the delete button is hidden; at index 0 it is disabled.
        QVERIFY(!button("deleteButton")->isVisibleTo(m_page));
        methods()->setCurrentIndex(0);
        QVERIFY(!button("deleteButton")->isEnabled());
        // Adding a name already in the list adds no row and selects the existing one again.
        m_page->addInputMethodName(QStringLiteral("Third"));
        QCOMPARE(methods()->count(), 3);
        QCOMPARE(methods()->currentIndex(), 2);
    }

    void choosingAnInputMethodIsAnEdit()
    {
        // Choosing another input method is an edit, and the save moves current="1" to it.
        methods()->setCurrentIndex(1);
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(::readFile(file()).contains("name=\"Google Pinyin IME\" current=\"1\""));
    }

    void customFileFromTheDialog()
    {
        languages()->setCurrentIndex(39);
        QVERIFY(m_setting->saveResult());
        custom()->setText(QStringLiteral("kept"));
        // ScriptedPrompt has no file name queued, so the dialog answers as cancelled: the text
        // stays and the page stays saved.
        button("customLanButton")->click(); // cancelled
        QCOMPARE(custom()->text(), QStringLiteral("kept"));
        QVERIFY(m_setting->isSaved());
        // The queued name is what the next file dialog returns; it fills the row and marks the
        // page unsaved.
        m_prompt->fileNames << QStringLiteral("/home/u/lang.txt");
        button("customLanButton")->click();
        QCOMPARE(custom()->text(), QStringLiteral("/home/u/lang.txt"));
        QVERIFY(!m_setting->isSaved());
    }

    void userDefinedLanguageFileIsCopiedAndNamed()
    {
        writeFile(QStringLiteral("user/de.txt"), "one");
        languages()->setCurrentIndex(39);
        QVERIFY(m_setting->saveResult());
        // With "User-defined" chosen and no file given, the save writes an empty type, the word
        // language, and an empty language-file element.
        QVERIFY(::readFile(file()).contains("<language-code type=\"\">language</language-code>\n"
                                         "    <language-file></language-file>"));
        custom()->setText(QStringLiteral("user/de.txt"));
        // The chosen file is copied into tmpDir/language under its base name, and only that name
        // goes into the XML.
        QVERIFY(m_setting->saveResult());
        QCOMPARE(::readFile(tmpDir + QStringLiteral("/language/de.txt")), QByteArray("one"));
        QVERIFY(::readFile(file()).contains("<language-file>de.txt</language-file>"));
        // A changed file of the same name replaces the copy.
        writeFile(QStringLiteral("user/de.txt"), "two");
        QVERIFY(m_setting->saveResult());
        QCOMPARE(::readFile(tmpDir + QStringLiteral("/language/de.txt")), QByteArray("two"));
        // Index 8 is French, as readingEdgeCases shows. Once the language is no longer
        // user-defined, the next save removes the language folder.
        languages()->setCurrentIndex(8);
        QVERIFY(m_setting->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/language")));
    }

    void uncheckedWritesNoLanguageAndKeepsTheFolder()
    {
        writeFile(tmpDir + QStringLiteral("/language/x.txt"), "x");
        // With the box unchecked the save writes no language-code at all and leaves an existing
        // language folder alone.
        enable()->setChecked(false);
        QVERIFY(m_setting->saveResult());
        QVERIFY(!::readFile(file()).contains("language-code"));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/language/x.txt")));
    }

    void userDefinedIsReadBackWithItsFile()
    {
        writeFile(tmpDir + QStringLiteral("/language/mine.txt"), "mine");
        // A body with an empty type and a language-file names a file already in tmpDir/language.
        readFile("<language-code type=\"\">language</language-code><language-file>mine.txt</language-file>"
                 "<language-inputmethod pkg=\"\" name=\"x\" current=\"1\">a/.A</language-inputmethod>"
                 "<language-inputmethod pkg=\"\" name=\"y\" current=\"0\">b/.B</language-inputmethod>");
        QCOMPARE(languages()->currentIndex(), 39);
        // The row shows the full path of the copy under tmpDir, not the bare name from the XML.
        QCOMPARE(custom()->text(), tmpDir + QStringLiteral("/language/mine.txt"));
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Saving again keeps the same name and leaves the copy's contents unchanged.
        QVERIFY(::readFile(file()).contains("<language-file>mine.txt</language-file>"));
        QCOMPARE(::readFile(tmpDir + QStringLiteral("/language/mine.txt")), QByteArray("mine"));
    }

    // Columns: the XML body, the expected language index, whether the box is checked, the
    // input-method count, and the selected input-method index. -1 means none is selected.
    void readingEdgeCases_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("methodCount");
        QTest::addColumn<int>("current");
        const QByteArray two =
            "<language-inputmethod pkg=\"\" name=\"a\" current=\"0\">a/.A</language-inputmethod>"
            "<language-inputmethod pkg=\"\" name=\"b\" current=\"1\">b/.B</language-inputmethod>";
        // FR maps to index 8; with a language-code present the box is checked.
        QTest::newRow("french") << "<language-code type=\"FR\">fr</language-code>" + two << 8 << true << 2
                                << 1;
        // Without a language-code the language stays at the default index 5 and the box is
        // cleared.
        QTest::newRow("no language") << two << 5 << false << 2 << 1;
        // An unknown code leaves the language at index 5, but its presence still checks the box.
        QTest::newRow("unknown code keeps")
            << "<language-code type=\"XX\">xx</language-code>" + two << 5 << true << 2 << 1;
        // The comment before the first element stops reading, so nothing after it is taken: the
        // box is cleared and no input method is selected.
        QTest::newRow("comment stops")
            << "<!-- c --><language-code type=\"FR\">fr</language-code>" + two << 5 << false << 2 << -1;
        // GB maps to index 4. Entries without a current attribute leave the selection at -1.
        QTest::newRow("none current")
            << QByteArray("<language-code type=\"GB\">en</language-code>"
                          "<language-inputmethod name=\"a\">a/.A</language-inputmethod>"
                          "<language-inputmethod name=\"b\">b/.B</language-inputmethod>")
            << 4 << true << 2 << -1;
        // The two built-ins are always listed, even when the file names none.
        QTest::newRow("no input methods")
            << QByteArray("<language-code type=\"US\">en</language-code>") << 5 << true << 2 << -1;
        // A lone entry leaves the count at 2. Its current="1" selects index 0.
        QTest::newRow("one input method")
            << QByteArray("<language-inputmethod name=\"a\" current=\"1\">a/.A</language-inputmethod>") << 5
            << false << 2 << 0;
    }
    void readingEdgeCases()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, language);
        QFETCH(bool, enabled);
        QFETCH(int, methodCount);
        QFETCH(int, current);
        readFile(body);
        QCOMPARE(languages()->currentIndex(), language);
        QCOMPARE(enable()->isChecked(), enabled);
        QCOMPARE(languages()->isEnabled(), enabled);
        QCOMPARE(methods()->count(), methodCount);
        QCOMPARE(methods()->currentIndex(), current);
        // Whatever the file lists, the first two names are always the built-ins.
        QCOMPARE(m_page->inputMethodNames().mid(0, 2), QStringList({QStringLiteral("Android Keyboard(AOSP)"),
                                                                    QStringLiteral("Google Pinyin IME")}));
        // Reading a package never marks the page unsaved.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // With nothing selected, the written file marks no input method as current.
        if (current < 0)
            QVERIFY(!::readFile(file()).contains("current=\"1\""));
    }

    void undoAfterUncheckingKeepsTheBoxWhenTheFileHasALanguage()
    {
        // The save writes a file with a language, which undo then reads back.
        QVERIFY(m_setting->saveResult());
        enable()->setChecked(false);
        languages()->setCurrentIndex(7);
        m_setting->setFormerValues();
        // After undo the box stays unchecked, while the language goes back to index 5 from the
        // saved file and the page counts as saved.
        QVERIFY(!enable()->isChecked());
        QCOMPARE(languages()->currentIndex(), 5);
        QVERIFY(m_setting->isSaved());
    }

    void missingFileKeepsTheEdits()
    {
        languages()->setCurrentIndex(7);
        // No file was saved yet, so undo has nothing to read; the edit stays and the page stays
        // unsaved.
        m_setting->setFormerValues();
        QCOMPARE(languages()->currentIndex(), 7);
        QVERIFY(!m_setting->isSaved());
    }

    void failedWriteIsNotSaved()
    {
        languages()->setCurrentIndex(7);
        // A folder at the file's path makes the write fail.
        QVERIFY(QDir().mkpath(file())); // a folder where the file should go
        // A failed write returns false and leaves the page unsaved.
        QVERIFY(!m_setting->saveResult());
        QVERIFY(!m_setting->isSaved());
    }

    void formerFileNameMustBeAPlainName_data()
    {
        QTest::addColumn<QString>("former");
        QTest::addColumn<QString>("written");
        // A plain name is used as is, beside the default file in ./tmp.
        QTest::newRow("plain") << "lang.xml"
                               << "./tmp/lang.xml";
        // A name with a path part is ignored: the save falls back to language_config.xml and
        // writes nothing outside ./tmp.
        QTest::newRow("outside") << "../escaped.xml"
                                 << "./tmp/language_config.xml";
    }
    void formerFileNameMustBeAPlainName()
    {
        QFETCH(QString, former);
        QFETCH(QString, written);
        Fenzic_languageConfigFile = former;
        QVERIFY(m_setting->saveResult());
        QVERIFY(QFile::exists(written));
        QVERIFY(!QFile::exists(QStringLiteral("escaped.xml")));
    }

    void languageSwitchKeepsChoicesAndSavedState()
    {
        languages()->setCurrentIndex(39);
        m_page->addInputMethodName(QStringLiteral("Third"));
        QVERIFY(m_setting->saveResult());
        // A LanguageChange event retranslates the page; it must keep both selections, the visible
        // rows and the saved flag.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(m_page, &change);
        QCOMPARE(languages()->currentIndex(), 39);
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(custom()->isVisibleTo(m_page));
        QVERIFY(button("deleteButton")->isVisibleTo(m_page));
        QVERIFY(m_setting->isSaved());
    }
};

VC_TEST_MAIN(TestFenzicLanguagePage)
#include "tst_FenzicLanguagePage.moc"
