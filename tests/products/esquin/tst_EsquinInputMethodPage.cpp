/*
 * Exercises the maintenance page's input-method list: importing an APK through the Add Input
 * Method dialog, refusing bad imports, and removing an entry in step with saving. Each test gets a
 * fresh tmpDir holding an input_method folder, a ScriptedPrompt, and a new
 * Esquin_MaintenanceSetting that is saved once so that later isSaved checks start from a clean
 * state. The dialog is modal, so importThroughTheDialog queues a zero-delay timer to fill it in
 * once it is open, then clicks Import. Every test is skipped when the 7z archiver is not on the
 * path.
 */
#include "AppGlobals.h"
#include "Esquin_MaintenanceSetting.h"
#include "Esquin_MaintenanceWidget.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

// Fixture APKs, built from the text manifests beside them with the shared
// apk-from-manifest.sh: page_esquin_keyboard.apk holds the input-method
// service org.veltrona.esquinkeys.ime.EsquinKeyboard (a class in a
// sub-package), page_esquin_nopermission.apk a service without the
// input-method permission.
namespace {
const QString kKeyboard = QStringLiteral(VC_TESTDATA_DIR "/page_esquin_keyboard.apk");
const QString kNoPermission = QStringLiteral(VC_TESTDATA_DIR "/page_esquin_nopermission.apk");
// The id the page reports: the package, then the class relative to it after the slash.
const QString kKeyboardId = QStringLiteral("org.veltrona.esquinkeys/.ime.EsquinKeyboard");

} // namespace

class TestEsquinInputMethodPage : public QObject
{
    Q_OBJECT
    Esquin::Esquin_MaintenanceSetting* m_setting = nullptr;
    Esquin_MaintenanceWidget* m_page = nullptr;
    ScriptedPrompt* m_prompt = nullptr;

    QComboBox* methods() { return m_page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox")); }
    QPushButton* button(const char* name) { return m_page->findChild<QPushButton*>(QLatin1String(name)); }
    QString file() const { return tmpDir + QStringLiteral("/language_config.xml"); }
    // Where an imported APK is kept while it is part of the list.
    QString stored(const QString& name) const { return tmpDir + QStringLiteral("/input_method/") + name; }

    // Fills and accepts the dialog that "Import" opens.
    void importThroughTheDialog(const QString& name, const QString& apk)
    {
        // The timer fires inside the modal loop that the click below starts, and by then the
        // dialog is the active modal widget.
        QTimer::singleShot(0, this, [name, apk] {
            auto* dialog = qobject_cast<Esquin_AddInputMethodDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Input Method"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("addButton"));
            dialog->findChild<QLineEdit*>(QStringLiteral("displayNameLineEdit"))->setText(name);
            // Add stays disabled until both the display name and the APK path are filled in.
            QVERIFY(!add->isEnabled());
            dialog->findChild<QLineEdit*>(QStringLiteral("apkLineEdit"))->setText(apk);
            QVERIFY(add->isEnabled());
            add->click();
        });
        button("importButton")->click();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
    }
    void init()
    {
        QDir(tmpDir).removeRecursively();
        // input_method must exist before the setting is built; refusals checks that it stays
        // empty.
        QVERIFY(QDir().mkpath(tmpDir + QStringLiteral("/input_method")));
        m_prompt = new ScriptedPrompt;
        m_setting = new Esquin::Esquin_MaintenanceSetting(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                          QStringLiteral("Language&&keybord"));
        m_page = m_setting->widget()->findChild<Esquin_MaintenanceWidget*>();
        QVERIFY(m_page);
        // This first save sets the baseline that isSaved is compared against.
        QVERIFY(m_setting->saveResult());
    }
    void cleanup()
    {
        delete m_setting;
        delete m_prompt;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void importsARealApkAndSavesIt()
    {
        importThroughTheDialog(QStringLiteral("Esquin keys"), kKeyboard);
        QCOMPARE(methods()->currentText(), QStringLiteral("Esquin keys"));
        // Index 2 comes after the two starting entries, which refusals counts.
        QCOMPARE(methods()->currentIndex(), 2);
        QCOMPARE(m_page->inputMethodIds().last(), kKeyboardId);
        QVERIFY(button("deleteButton")->isVisibleTo(m_page));
        QVERIFY(QFile::exists(stored(QStringLiteral("page_esquin_keyboard.apk"))));
        // No released folder is left behind after the import.
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/input_method/released")));
        QVERIFY(!m_setting->isSaved());
        QVERIFY(m_setting->saveResult());
        // The saved entry records the stored file name, the display name, the current flag and the
        // id.
        QVERIFY(readFile(file()).contains("<language-inputmethod pkg=\"page_esquin_keyboard.apk\" "
                                         "name=\"Esquin keys\" current=\"1\">" +
                                         kKeyboardId.toUtf8() + "</language-inputmethod>"));

        // Opened again, the entry and its package are back.
        Esquin::Esquin_MaintenanceSetting opened(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                                 QStringLiteral("Language&&keybord"));
        opened.readFormerConfigFile();
        auto* page = opened.widget()->findChild<Esquin_MaintenanceWidget*>();
        QCOMPARE(page->inputMethodApks().value(QStringLiteral("Esquin keys")),
                 QStringLiteral("page_esquin_keyboard.apk"));
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("inputMethodComboBox"))->currentIndex(), 2);
        QVERIFY(opened.isSaved());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("apk");
        QTest::addColumn<QString>("message");
        // A name already in the list gets its own message. An APK without the permission, or a
        // file that is not an archive, gets the shared parse message.
        QTest::newRow("built-in name") << "Google Pinyin IME" << kKeyboard
                                       << "Input-Method Name has already exist, please change another name!";
        QTest::newRow("no permission")
            << "Plain" << kNoPermission << "Apk parse error or Input-Method already exists, please check!";
        QTest::newRow("not an archive")
            << "Text" << QStringLiteral(VC_TESTDATA_DIR "/page_esquin_keyboard.manifest.xml")
            << "Apk parse error or Input-Method already exists, please check!";
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, apk);
        QFETCH(QString, message);
        importThroughTheDialog(name, apk);
        QCOMPARE(m_prompt->lastText(), message);
        QCOMPARE(m_prompt->shown.last().title, QStringLiteral("Add Input Method"));
        // A refusal stores no file, keeps the two starting entries and leaves the page saved.
        QVERIFY(QDir(tmpDir + QStringLiteral("/input_method")).isEmpty());
        QCOMPARE(m_page->inputMethodNames().size(), 2);
        QCOMPARE(m_page->inputMethodIds().size(), 2);
        QVERIFY(m_setting->isSaved());
    }

    void removalWaitsForTheSaveAndUndoBringsItBack()
    {
        // Imports directly, without the dialog.
        QVERIFY(m_page->importInputMethodApk(QStringLiteral("Keys"), kKeyboard));
        QVERIFY(m_setting->saveResult());
        button("deleteButton")->click();
        // The entry leaves the lists at once, back to the two starting ones, but its APK is parked
        // under IMTmp until the save.
        QCOMPARE(m_page->inputMethodNames().size(), 2);
        QCOMPARE(m_page->inputMethodIds().size(), 2);
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/IMTmp/page_esquin_keyboard.apk")));
        QVERIFY(!m_setting->isSaved());

        // setFormerValues undoes the deletion: the entry returns and its APK is back in
        // input_method.
        m_setting->setFormerValues();
        QCOMPARE(m_page->inputMethodNames().last(), QStringLiteral("Keys"));
        QCOMPARE(m_page->inputMethodIds().last(), kKeyboardId);
        QVERIFY(QFile::exists(stored(QStringLiteral("page_esquin_keyboard.apk"))));

        button("deleteButton")->click();
        // Deleting and then saving removes IMTmp, the stored APK and the file's entry.
        QVERIFY(m_setting->saveResult());
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/IMTmp")));
        QVERIFY(!QFile::exists(stored(QStringLiteral("page_esquin_keyboard.apk"))));
        QVERIFY(!readFile(file()).contains("page_esquin_keyboard.apk"));
    }
};

VC_TEST_MAIN(TestEsquinInputMethodPage)
#include "tst_EsquinInputMethodPage.moc"
