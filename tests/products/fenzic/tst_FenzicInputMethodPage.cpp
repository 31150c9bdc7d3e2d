/*
 * Tests the input-method part of the Fenzic language page: importing an APK through the add dialog
 * or through importInputMethodApk, the refusals and their prompt texts, and deleting and undoing
 * entries together with the APK files under tmpDir. Each test builds a fresh
 * Fenzic_MaintenanceSetting on an emptied tmpDir and saves once, so it starts from a saved
 * language_config.xml that undo can read back. An imported APK is copied into input_method. A
 * deleted one waits in IMTmp until the next save removes it or undo moves it back. ScriptedPrompt
 * records the prompt texts that the tests compare.
 */
#include "AppGlobals.h"
#include "Fenzic_MaintenanceSetting.h"
#include "Fenzic_MaintenanceWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

// Fixture APKs: testdata/page_testime.apk holds the input-method service
// org.veltrona.testime/.TestKeyboard, page_noime.apk an application without
// one (their text manifests lie beside them).
namespace {
const QString kTestIme = QStringLiteral(VC_TESTDATA_DIR "/page_testime.apk");
const QString kNoIme = QStringLiteral(VC_TESTDATA_DIR "/page_noime.apk");
// The id the import is expected to read from page_testime.apk; it appears both in inputMethodIds
// and as the element text in the saved XML.
const QString kTestImeId = QStringLiteral("org.veltrona.testime/.TestKeyboard");

} // namespace

// Reaches the page only through its owning setting object, because saving, undo and the saved flag
// belong to the setting, not to the widget.
class TestFenzicInputMethodPage : public QObject
{
    Q_OBJECT
    Fenzic::Fenzic_MaintenanceSetting* m_setting = nullptr;
    // Found among the setting's widget children and owned by them, so cleanup never deletes it on
    // its own.
    Fenzic_MaintenanceWidget* m_page = nullptr;
    // Created before the setting in init; its lastText is what the refusal tests compare after a
    // failed import.
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* methods() { return m_page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox")); }
    QPushButton* button(const char* name) { return m_page->findChild<QPushButton*>(QLatin1String(name)); }
    // The page saves its entries here, not into the setting's own maintenance_config.xml.
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    // Folder that holds the copy of every imported APK, under its original file name.
    QString stored(const QString& name) const { return tmpDir + QStringLiteral("/input_method/") + name; }
    // Folder where a deleted entry's APK waits until the next save removes it or undo moves it
    // back.
    QString parked(const QString& name) const { return tmpDir + QStringLiteral("/IMTmp/") + name; }

private slots:
    // Runs once before all tests and skips the whole class when no 7z executable is found on PATH.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
    }
    void init()
    {
        // Every test starts from an empty tmpDir, so APKs stored by one test cannot satisfy or
        // refuse an import in the next.
        QDir(tmpDir).removeRecursively();
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/input_method")));
        m_prompt = new ScriptedPrompt;
        m_setting = new Fenzic::Fenzic_MaintenanceSetting(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                          QStringLiteral("Language&&keybord"));
        m_page = m_setting->widget()->findChild<Fenzic_MaintenanceWidget*>();
        QVERIFY(m_page);
        // The first save writes a baseline file. Tests that expect isSaved to be true, or that
        // undo with setFormerValues, depend on it.
        QVERIFY(m_setting->saveResult());
    }
    void cleanup()
    {
        // Deleting the setting takes its widget and the page with it, so m_page dangles from here
        // until the next init.
        delete m_setting;
        delete m_prompt;
        // Runs objects queued with deleteLater now, so none of them outlives the test that made
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void importsThroughTheDialog()
    {
        // The import button opens a modal dialog whose exec blocks. A zero-delay timer fires only
        // once that dialog's event loop runs, which is why the dialog can be found as the active
        // modal widget.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<Fenzic_AddInputMethodDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Input Method"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("addButton"));
            // Add stays disabled until both the display name and the APK path are filled in; the
            // two setText calls below enable it.
            QVERIFY(!add->isEnabled());
            dialog->findChild<QLineEdit*>(QStringLiteral("displayNameLineEdit"))
                ->setText(QStringLiteral("Test"));
            dialog->findChild<QLineEdit*>(QStringLiteral("apkLineEdit"))->setText(kTestIme);
            QVERIFY(add->isEnabled());
            add->click();
        });
        button("importButton")->click();
        QCOMPARE(m_page->inputMethodNames().last(), QStringLiteral("Test"));
        QCOMPARE(m_page->inputMethodIds().last(), kTestImeId);
        QCOMPARE(m_page->inputMethodApks().value(QStringLiteral("Test")), QStringLiteral("page_testime.apk"));
        QVERIFY(QFile::exists(stored(QStringLiteral("page_testime.apk"))));
        // Index 2 because the two built-in input methods always come first, so the import is
        // appended as the third entry and selected.
        QCOMPARE(methods()->currentIndex(), 2);
        // Only imported entries offer delete; the built-ins do not.
        QVERIFY(button("deleteButton")->isVisibleTo(m_page));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // The saved element carries the stored file name in pkg, the display name in name,
        // current="1" for the selected entry, and the service id as text.
        QVERIFY(readFile(file()).contains(
            "<language-inputmethod pkg=\"page_testime.apk\" name=\"Test\" current=\"1\">"
            "org.veltrona.testime/.TestKeyboard</language-inputmethod>"));
    }

    void dialogChecksThePathAndCanBeClosed()
    {
        Fenzic_AddInputMethodDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("displayNameLineEdit"))->setText(QStringLiteral("x"));
        dialog.findChild<QLineEdit*>(QStringLiteral("apkLineEdit"))->setText(QStringLiteral("missing.apk"));
        dialog.findChild<QPushButton*>(QStringLiteral("addButton"))->click();
        // A path that does not exist is refused with a prompt, and the dialog is not accepted.
        QCOMPARE(m_prompt->lastText(), QStringLiteral("apk not exist,Please check!"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // As in the import test, the click has to wait until exec has started the dialog's loop.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        button("importButton"); // the page is untouched by a closed dialog
        // Closing the dialog adds nothing, so the page still lists just the two built-ins.
        QCOMPARE(m_page->inputMethodNames().size(), 2);
    }

    // Three refusals: a display name equal to a built-in, an APK without an input-method service,
    // and a file that is not an APK at all. The last two share one message.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("message");
        QTest::newRow("built-in name") << "Android Keyboard(AOSP)" << kTestIme
                                       << "Input-Method Name has already exist, please change another name!";
        QTest::newRow("no input method")
            << "Plain" << kNoIme << "Apk parse error or Input-Method already exists, please check!";
        QTest::newRow("not an apk") << "Text" << QStringLiteral(VC_TESTDATA_DIR "/page_testime.manifest.xml")
                                    << "Apk parse error or Input-Method already exists, please check!";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, apk);
        QFETCH(QString, message);
        QVERIFY(!m_page->importInputMethodApk(name, apk));
        QCOMPARE(m_prompt->lastText(), message);
        // A refused import copies nothing into input_method, adds no entry and leaves the page
        // saved.
        QVERIFY(QDir(tmpDir + QStringLiteral("/input_method")).isEmpty());
        QCOMPARE(m_page->inputMethodNames().size(), 2);
        QVERIFY(m_setting->isSaved());
    }

    void anotherEntrysApkOrIdIsRefused()
    {
        QVERIFY(m_page->importInputMethodApk(QStringLiteral("First"), kTestIme));
        QVERIFY(QDir().mkpath(QStringLiteral("elsewhere")));
        QVERIFY(QFile::copy(kTestIme, QStringLiteral("elsewhere/page_testime.apk")));
        // Refused because the stored APK of "First" already has this file name, even though it
        // comes from another folder.
        QVERIFY(!m_page->importInputMethodApk(QStringLiteral("Second"),
                                              QStringLiteral("elsewhere/page_testime.apk")));
        QVERIFY(QFile::copy(kTestIme, QStringLiteral("elsewhere/same-ime.apk")));
        // Copied under a new file name but holding the same service id, so it is refused as well
        // and nothing is stored under that name.
        QVERIFY(
            !m_page->importInputMethodApk(QStringLiteral("Third"), QStringLiteral("elsewhere/same-ime.apk")));
        QVERIFY(QFile::exists(stored(QStringLiteral("page_testime.apk"))));
        QVERIFY(!QFile::exists(stored(QStringLiteral("same-ime.apk"))));
        // Only "First" was added to the two built-ins.
        QCOMPARE(m_page->inputMethodNames().size(), 3);
    }

    void removalIsDoneAtTheNextSave()
    {
        QVERIFY(m_page->importInputMethodApk(QStringLiteral("Test"), kTestIme));
        QVERIFY(m_setting->saveResult());
        // Deleting the selected import removes both its name and its id at once, so the two lists
        // keep the same length.
        button("deleteButton")->click();
        QCOMPARE(m_page->inputMethodNames().size(), 2);
        QCOMPARE(m_page->inputMethodIds().size(), 2);
        // The APK is moved aside rather than removed, so undo could still bring it back.
        QVERIFY(QFile::exists(parked(QStringLiteral("page_testime.apk"))));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // Saving makes the deletion final: IMTmp is removed along with the stored copy, and the
        // entry is gone from the XML.
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        QVERIFY(!QFile::exists(stored(QStringLiteral("page_testime.apk"))));
        QVERIFY(!readFile(file()).contains("page_testime.apk"));
    }

    void undoBringsARemovedInputMethodBack()
    {
        QVERIFY(m_page->importInputMethodApk(QStringLiteral("Test"), kTestIme));
        QVERIFY(m_setting->saveResult());
        button("deleteButton")->click();
        // Undo reads back the file saved before the delete, so the entry, its id and its APK in
        // input_method all return, and IMTmp is removed.
        m_setting->setFormerValues();
        QCOMPARE(m_page->inputMethodNames().last(), QStringLiteral("Test"));
        QCOMPARE(m_page->inputMethodIds().last(), kTestImeId);
        QVERIFY(QFile::exists(stored(QStringLiteral("page_testime.apk"))));
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        // After undo the page matches the saved file again, so it counts as saved.
        QVERIFY(m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        QVERIFY(readFile(file()).contains("pkg=\"page_testime.apk\""));
    }

    void undoDropsAnImportAndItsApk()
    {
        QVERIFY(m_page->importInputMethodApk(QStringLiteral("Test"), kTestIme));
        // The baseline file from init has no such entry, so undo drops the unsaved import and
        // deletes the APK copied for it.
        m_setting->setFormerValues();
        QCOMPARE(m_page->inputMethodNames().size(), 2);
        QVERIFY(!QFile::exists(stored(QStringLiteral("page_testime.apk"))));
    }

    void openedPackageKeepsItsApks()
    {
        writeFile(stored(QStringLiteral("kbd.apk")), "apk");
        // A package whose third entry names kbd.apk and is marked current="1".
        writeFile(file(), "<language-config><language-code type=\"US\">en</language-code>"
                           "<language-inputmethod pkg=\"\" name=\"Android Keyboard(AOSP)\" current=\"0\">a/.A"
                           "</language-inputmethod><language-inputmethod pkg=\"\" name=\"Google Pinyin IME\" "
                           "current=\"0\">b/.B</language-inputmethod><language-inputmethod pkg=\"kbd.apk\" "
                           "name=\"Kbd\" current=\"1\">k/.K</language-inputmethod></language-config>");
        // Opening the package selects the current entry and leaves the APK it names in place.
        // Reading is not an edit, so the page stays saved.
        m_setting->readFormerConfigFile();
        QCOMPARE(methods()->currentText(), QStringLiteral("Kbd"));
        QVERIFY(QFile::exists(stored(QStringLiteral("kbd.apk"))));
        QVERIFY(m_setting->isSaved());
    }

    void aCraftedPackageCannotReachOutside()
    {
        writeFile(QStringLiteral("outside/victim.apk"), "victim");
        // The third entry's pkg points two folders up, out of tmpDir, to the file written just
        // above.
        writeFile(file(),
                   "<language-config><language-code type=\"US\">en</language-code>"
                   "<language-inputmethod pkg=\"\" name=\"a\" current=\"0\">a/.A</language-inputmethod>"
                   "<language-inputmethod pkg=\"\" name=\"b\" current=\"0\">b/.B</language-inputmethod>"
                   "<language-inputmethod pkg=\"../../outside/victim.apk\" name=\"Evil\" current=\"1\">"
                   "e/.E</language-inputmethod></language-config>");
        m_setting->readFormerConfigFile();
        QCOMPARE(methods()->currentText(), QStringLiteral("Evil"));
        // Deleting, saving, undoing and saving again drive the pkg value through every step that
        // moves or removes APK files.
        button("deleteButton")->click();
        QVERIFY(m_setting->saveResult());
        m_setting->setFormerValues();
        methods()->setCurrentIndex(2);
        QVERIFY(m_setting->saveResult());
        // The file outside tmpDir keeps its contents, and the saved XML no longer names it.
        QCOMPARE(readFile(QStringLiteral("outside/victim.apk")), QByteArray("victim"));
        QVERIFY(!readFile(file()).contains("victim"));
    }
};

// The test class is declared in this .cpp, so the moc file for its Q_OBJECT is included after the
// entry-point macro.
VC_TEST_MAIN(TestFenzicInputMethodPage)
#include "tst_FenzicInputMethodPage.moc"
