/*
 * Drives the language and keyboard page of each product row through its input-method import, from
 * the Import dialog to the written file. withImportDialog queues its checks on a zero-delay timer
 * before clicking Import, so they run while the modal dialog is up; importThroughTheDialog fills
 * and accepts it. An accepted import adds a name, an id and an APK entry to the editor, copies the
 * APK into tmpDir/input_method, and leaves the setting unsaved until saveResult writes
 * language_config.xml. A delete parks the APK under IMTmp. The next save removes it, while
 * setFormerValues restores it; an undo of an import that was never saved drops its copy.
 */
#include "AppGlobals.h"
#include "InputMethodDialog.h"
#include "LanguagePage.h"
#include "PageProducts.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

// Input methods imported from APKs on the language and keyboard page of
// every product. Fixture APKs, built from the text manifests beside them:
// page_testime.apk holds the input-method service
// org.veltrona.testime/.TestKeyboard, page_subpackage_ime.apk the service
// org.veltrona.esquinkeys.ime.EsquinKeyboard (a class in a sub-package),
// page_noime.apk an application without one and page_ime_no_permission.apk a
// service without the input-method permission.
namespace {
const QString kTestIme = QStringLiteral(VC_TESTDATA_DIR "/page_testime.apk");
const QString kTestImeId = QStringLiteral("org.veltrona.testime/.TestKeyboard");
const QString kSubpackageIme = QStringLiteral(VC_TESTDATA_DIR "/page_subpackage_ime.apk");
// The id keeps the package name and writes the service class relative to it with a leading dot,
// even for a class in a sub-package: service org.veltrona.esquinkeys.ime.EsquinKeyboard becomes
// org.veltrona.esquinkeys/.ime.EsquinKeyboard.
const QString kSubpackageImeId = QStringLiteral("org.veltrona.esquinkeys/.ime.EsquinKeyboard");
const QString kNoIme = QStringLiteral(VC_TESTDATA_DIR "/page_noime.apk");
const QString kNoPermission = QStringLiteral(VC_TESTDATA_DIR "/page_ime_no_permission.apk");
// The single message the page shows both for an APK it cannot parse and for an input method it
// already holds; refusals and anotherEntrysApkOrIdIsRefused both expect it word for word.
const QString kParseError = QStringLiteral("Apk parse error or Input-Method already exists, please check!");
} // namespace

// Every slot runs once per product row from initTestCase_data; init reopens m_page and cleanup
// closes it, so no page state carries from one test to the next.
class TestInputMethodPageProducts : public QObject
{
    Q_OBJECT
    ProductPage<LanguagePage> m_page{PageKind::Language};

    QComboBox* methods() { return m_page.child<QComboBox>("inputMethodComboBox"); }
    QPushButton* button(const char* name) { return m_page.child<QPushButton>(name); }
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    // Where an imported APK is kept, under its bare file name.
    QString stored(const QString& name) const { return tmpDir + QStringLiteral("/input_method/") + name; }
    // Where a deleted entry's APK waits until the next save removes it or an undo brings it back.
    QString parked(const QString& name) const { return tmpDir + QStringLiteral("/IMTmp/") + name; }

    // Runs check on the dialog that "Import" opens, which must be the
    // product's own, untouched and titled. A failed check closes the dialog.
    void withImportDialog(std::function<void(InputMethodDialog*)> check)
    {
        // The expected meta-object class name comes from the product, so a product that shows a
        // dialog of another class fails the check below.
        const QByteArray expected = m_page.product->className("_AddInputMethodDialog");
        // Queued before the click. The timer fires while the modal dialog is running, so
        // activeModalWidget returns it.
        QTimer::singleShot(0, this, [check, expected] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<InputMethodDialog*>(modal);
            // QVERIFY and QCOMPARE return from the enclosing function when they fail; the inner
            // lambda confines that return, so the close below still runs.
            [&] {
                QVERIFY(dialog);
                QCOMPARE(dialog->metaObject()->className(), expected.constData());
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Input Method"));
                // Add starts disabled; importThroughTheDialog shows that it is enabled only once
                // the APK path is filled in as well as the name.
                QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("addButton"))->isEnabled());
                check(dialog);
            }();
            // A failed check leaves the dialog open, and the click below would not return while it
            // is up. Closing it lets the test end and report the failure. A passing check
            // dismisses the dialog itself through Add or Close.
            if (modal && modal->isVisible() && QTest::currentTestFailed())
                modal->close();
        });
        button("importButton")->click();
    }
    // Fills and accepts the dialog that "Import" opens.
    void importThroughTheDialog(const QString& name, const QString& apk)
    {
        // The name is filled first and the path second, so the first check proves that a name
        // alone does not enable Add.
        withImportDialog([name, apk](InputMethodDialog* dialog) {
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("addButton"));
            dialog->findChild<QLineEdit*>(QStringLiteral("displayNameLineEdit"))->setText(name);
            QVERIFY(!add->isEnabled());
            dialog->findChild<QLineEdit*>(QStringLiteral("apkLineEdit"))->setText(apk);
            QVERIFY(add->isEnabled());
            add->click();
        });
    }
    // Shared rows for tests that must hold for both fixture APKs: the path and the id the page is
    // expected to derive from it.
    static void addImeRows()
    {
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("id");
        QTest::newRow("service in the package") << kTestIme << kTestImeId;
        QTest::newRow("service in a sub-package") << kSubpackageIme << kSubpackageImeId;
    }

private slots:
    // Global data: every test below runs once for each product row added here.
    void initTestCase_data() { addPageProductRows(); }
    void initTestCase()
    {
        // The imports depend on the 7z archiver, so the whole case is skipped when it is not on
        // the path.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
    }
    void init()
    {
        m_page.open({QStringLiteral("input_method")});
        // A first save leaves a written file and a saved state, so each test's isSaved checks
        // measure only its own edits.
        if (m_page.setting)
            QVERIFY(m_page.setting->saveResult());
    }
    void cleanup() { m_page.close(); }

    void importsARealApkAndSavesIt_data() { addImeRows(); }
    // The import becomes the third entry (index 2, after the two built-ins) and the current one.
    // It gets a visible Delete, and its APK is stored under its file name. The page turns unsaved,
    // and the save writes an entry such as pkg="page_testime.apk" name="My keys" current="1"
    // holding org.veltrona.testime/.TestKeyboard.
    void importsARealApkAndSavesIt()
    {
        QFETCH(QString, apk);
        QFETCH(QString, id);
        const QString apkName = QFileInfo(apk).fileName();
        importThroughTheDialog(QStringLiteral("My keys"), apk);
        QCOMPARE(m_page.editor->inputMethodNames().last(), QStringLiteral("My keys"));
        QCOMPARE(m_page.editor->inputMethodIds().last(), id);
        QCOMPARE(m_page.editor->inputMethodApks().value(QStringLiteral("My keys")), apkName);
        QCOMPARE(methods()->currentText(), QStringLiteral("My keys"));
        QCOMPARE(methods()->currentIndex(), 2);
        QVERIFY(button("deleteButton")->isVisibleTo(m_page.editor));
        QVERIFY(QFile::exists(stored(apkName)));
        // The import must leave no released folder inside the store.
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/input_method/released")));
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains("<language-inputmethod pkg=\"" + apkName.toUtf8() +
                                          "\" name=\"My keys\" current=\"1\">" + id.toUtf8() +
                                          "</language-inputmethod>"));

        // Opened again, the entry and its package are back.
        const std::unique_ptr<Setting> opened = m_page.another();
        // A second setting reading the same file plays the part of the package opened again. It
        // must find the entry current at index 2 with its APK name, and it must start saved.
        opened->readFormerConfigFile();
        auto* page = m_page.editorOf(opened.get());
        QCOMPARE(page->inputMethodApks().value(QStringLiteral("My keys")), apkName);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox"))->currentIndex(), 2);
        QVERIFY(opened->isSaved());
    }

    // A path that does not exist is refused by a prompt while the dialog stays open and
    // unaccepted; Close then dismisses it without touching the page.
    void dialogChecksThePathAndCanBeClosed()
    {
        withImportDialog([this](InputMethodDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("displayNameLineEdit"))
                ->setText(QStringLiteral("x"));
            dialog->findChild<QLineEdit*>(QStringLiteral("apkLineEdit"))
                ->setText(QStringLiteral("missing.apk"));
            dialog->findChild<QPushButton*>(QStringLiteral("addButton"))->click();
            QCOMPARE(m_page.prompt->lastText(), QStringLiteral("apk not exist,Please check!"));
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
            dialog->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        });
        // Once the click returns, no modal widget is left.
        QVERIFY(!QApplication::activeModalWidget());
        // The page is untouched by a closed dialog.
        QCOMPARE(m_page.editor->inputMethodNames().size(), 2);
        // The missing-path prompt is the only one shown.
        QCOMPARE(m_page.prompt->shown.size(), 1);
        QVERIFY(m_page.setting->isSaved());
    }

    // One clash with each built-in name and three files that do not parse. "#n" stands for the
    // product's built-in name n, resolved in refusals, because the names differ per product.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("message");
        // "#n": the product's built-in input method n.
        QTest::newRow("first built-in name")
            << "#0" << kTestIme << "Input-Method Name has already exist, please change another name!";
        QTest::newRow("second built-in name")
            << "#1" << kSubpackageIme << "Input-Method Name has already exist, please change another name!";
        // An application without an input-method service, a service without the permission and a
        // plain XML file all give the same parse message.
        QTest::newRow("no input method") << "Plain" << kNoIme << kParseError;
        QTest::newRow("no permission") << "Plain" << kNoPermission << kParseError;
        QTest::newRow("not an archive")
            << "Text" << QStringLiteral(VC_TESTDATA_DIR "/page_testime.manifest.xml") << kParseError;
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, apk);
        QFETCH(QString, message);
        // For example, "#1" becomes builtInNames.value(1), the product's second built-in name.
        if (name.startsWith(QLatin1Char('#')))
            name = m_page.product->builtInNames.value(name.mid(1).toInt());
        importThroughTheDialog(name, apk);
        QCOMPARE(m_page.prompt->lastText(), message);
        QCOMPARE(m_page.prompt->shown.last().title, QStringLiteral("Add Input Method"));
        // A refused import leaves nothing in the store, only the two built-ins in the lists, and
        // the saved state untouched.
        QVERIFY(QDir(tmpDir + QStringLiteral("/input_method")).isEmpty());
        QCOMPARE(m_page.editor->inputMethodNames().size(), 2);
        QCOMPARE(m_page.editor->inputMethodIds().size(), 2);
        QVERIFY(m_page.setting->isSaved());
    }

    // After one import of the test IME, two further copies are refused: one with the same file
    // name from another folder, and one under another file name with the same id. Only the first
    // APK is stored, and the list grows from 2 to 3.
    void anotherEntrysApkOrIdIsRefused()
    {
        QVERIFY(m_page.editor->importInputMethodApk(QStringLiteral("First"), kTestIme));
        QVERIFY(QDir().mkpath(QStringLiteral("elsewhere")));
        QVERIFY(QFile::copy(kTestIme, QStringLiteral("elsewhere/page_testime.apk")));
        QVERIFY(!m_page.editor->importInputMethodApk(QStringLiteral("Second"),
                                                     QStringLiteral("elsewhere/page_testime.apk")));
        QCOMPARE(m_page.prompt->lastText(), kParseError);
        QVERIFY(QFile::copy(kTestIme, QStringLiteral("elsewhere/same-ime.apk")));
        QVERIFY(!m_page.editor->importInputMethodApk(QStringLiteral("Third"),
                                                     QStringLiteral("elsewhere/same-ime.apk")));
        QVERIFY(QFile::exists(stored(QStringLiteral("page_testime.apk"))));
        QVERIFY(!QFile::exists(stored(QStringLiteral("same-ime.apk"))));
        QCOMPARE(m_page.editor->inputMethodNames().size(), 3);
    }

    void removalIsDoneAtTheNextSave_data() { addImeRows(); }
    // A delete drops the entry at once and parks its APK under IMTmp. Only the next save removes
    // the APK, the parking folder and the file's mention of it.
    void removalIsDoneAtTheNextSave()
    {
        QFETCH(QString, apk);
        const QString apkName = QFileInfo(apk).fileName();
        // Saved first, so the APK belongs to the written package before the delete.
        QVERIFY(m_page.editor->importInputMethodApk(QStringLiteral("Keys"), apk));
        QVERIFY(m_page.setting->saveResult());
        button("deleteButton")->click();
        QCOMPARE(m_page.editor->inputMethodNames().size(), 2);
        QCOMPARE(m_page.editor->inputMethodIds().size(), 2);
        QVERIFY(QFile::exists(parked(apkName)));
        QVERIFY(!m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        QVERIFY(!QFile::exists(stored(apkName)));
        QVERIFY(!readFile(file()).contains(apkName.toUtf8()));
    }

    void undoBringsARemovedInputMethodBack_data() { addImeRows(); }
    // setFormerValues after a delete moves the parked APK back and restores the entry, saved. A
    // second delete then goes for good at the save, which shows that the undo left no parking
    // state behind.
    void undoBringsARemovedInputMethodBack()
    {
        QFETCH(QString, apk);
        QFETCH(QString, id);
        const QString apkName = QFileInfo(apk).fileName();
        QVERIFY(m_page.editor->importInputMethodApk(QStringLiteral("Keys"), apk));
        QVERIFY(m_page.setting->saveResult());
        button("deleteButton")->click();
        m_page.setting->setFormerValues();
        QCOMPARE(m_page.editor->inputMethodNames().last(), QStringLiteral("Keys"));
        QCOMPARE(m_page.editor->inputMethodIds().last(), id);
        QVERIFY(QFile::exists(stored(apkName)));
        // The parking folder disappears once nothing is parked.
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        QVERIFY(m_page.setting->isSaved());
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(readFile(file()).contains("pkg=\"" + apkName.toUtf8() + "\""));

        // Removed again after the undo, it goes for good at the save.
        button("deleteButton")->click();
        QVERIFY(m_page.setting->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        QVERIFY(!QFile::exists(stored(apkName)));
        QVERIFY(!readFile(file()).contains(apkName.toUtf8()));
    }

    // setFormerValues undoes an unsaved import, removes its copied APK and leaves the two
    // built-ins.
    void undoDropsAnImportAndItsApk()
    {
        QVERIFY(m_page.editor->importInputMethodApk(QStringLiteral("Test"), kTestIme));
        m_page.setting->setFormerValues();
        QCOMPARE(m_page.editor->inputMethodNames().size(), 2);
        QVERIFY(!QFile::exists(stored(QStringLiteral("page_testime.apk"))));
    }

    // A package read from disk names a stored APK for its current entry. Reading it must select
    // that entry, keep the APK and count as saved.
    void openedPackageKeepsItsApks()
    {
        writeFile(stored(QStringLiteral("kbd.apk")), "apk");
        writeFile(file(), "<language-config><language-code type=\"US\">en</language-code>"
                          "<language-inputmethod pkg=\"\" name=\"one\" current=\"0\">a/.A"
                          "</language-inputmethod><language-inputmethod pkg=\"\" name=\"two\" "
                          "current=\"0\">b/.B</language-inputmethod><language-inputmethod pkg=\"kbd.apk\" "
                          "name=\"Kbd\" current=\"1\">k/.K</language-inputmethod></language-config>");
        m_page.setting->readFormerConfigFile();
        QCOMPARE(methods()->currentText(), QStringLiteral("Kbd"));
        QVERIFY(QFile::exists(stored(QStringLiteral("kbd.apk"))));
        QVERIFY(m_page.setting->isSaved());
    }
};

VC_TEST_MAIN(TestInputMethodPageProducts)
#include "tst_InputMethodPageProducts.moc"
