// The Delmor settings pages together on the product page, as saving and
// opening a cust file use them: edited, saved, packed with the real
// archiver, unpacked into a fresh working tree and read back; and the input
// methods of the language page through a whole life cycle of imports and
// removals with real APKs (built from the manifests beside them).
#include "AppGlobals.h"
#include "Archiver.h"
#include "DelmorModuleReset.h"
#include "Delmor_MaintenanceSetting.h"
#include "LanguagePage.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WidgetDelmor.h"
#include "WidgetOrderPage.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <memory>

using namespace Delmor;

namespace {
const QString kLatin = QStringLiteral(VC_TESTDATA_DIR "/delmor_ime_latin.apk");
const QString kPinyin = QStringLiteral(VC_TESTDATA_DIR "/delmor_ime_pinyin.apk");
const QString kUpper = QStringLiteral(VC_TESTDATA_DIR "/Ime.APK");

template <typename T> T* find(Setting* page, const char* name)
{
    return page->widget()->findChild<T*>(QLatin1String(name));
}

QString stored(const QString& name)
{
    return tmpDir + QStringLiteral("/input_method/") + name;
}

QByteArray flat(QByteArray file)
{
    return file.replace("    ", "").replace("\n", "");
}

// The listed pages by tab.
enum Tab
{
    Contacts = 1,
    Screensaver = 4,
    Language = 5,
    Other = 6
};
} // namespace

class TestDelmorSettingsPages : public QObject
{
    Q_OBJECT
    ScriptedPrompt m_prompt;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
    }
    void init()
    {
        QVERIFY(resetDelmorModule());
        m_prompt.clear();
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Two imports, a removal, a third import (an APK whose name ends in
    // upper case), a language switch of the program and a save: the file
    // lists exactly what the box shows, with the ids the manifests give.
    void inputMethodLifeCycle()
    {
        Delmor_MaintenanceSetting page(tmpDir + QStringLiteral("/maintenance_config.xml"),
                                       QStringLiteral("Language&&keybord"));
        auto* editor = page.widget()->findChild<LanguagePage*>();
        auto* methods = find<QComboBox>(&page, "inputMethodComboBox");
        QVERIFY(page.saveResult());

        QVERIFY(editor->importInputMethodApk(QStringLiteral("Latin"), kLatin));
        QVERIFY(editor->importInputMethodApk(QStringLiteral("Pinyin"), kPinyin));
        QVERIFY(!page.isSaved());
        methods->setCurrentIndex(2);
        find<QPushButton>(&page, "deleteButton")->click();
        QVERIFY(editor->importInputMethodApk(QStringLiteral("Upper"), kUpper));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(editor, &change);

        const QStringList names{QStringLiteral("Chinese input method(system)"),
                                QStringLiteral("English input method(system)"), QStringLiteral("Pinyin"),
                                QStringLiteral("Upper")};
        QCOMPARE(editor->inputMethodNames(), names);
        QStringList shown;
        for (int i = 0; i < methods->count(); ++i)
            shown << methods->itemText(i);
        QCOMPARE(shown, names);
        QCOMPARE(methods->currentIndex(), 3);
        QVERIFY(page.saveResult());
        QCOMPARE(
            flat(readFile(tmpDir + QStringLiteral("/language_config.xml"))),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><language-config>"
                       "<language-code type=\"US\">en</language-code>"
                       "<language-inputmethod pkg=\"\" name=\"Chinese input method(system)\" current=\"0\">"
                       "com.android.inputmethod.pinyin/.PinyinIME</language-inputmethod>"
                       "<language-inputmethod pkg=\"\" name=\"English input method(system)\" current=\"0\">"
                       "com.android.inputmethod.latin/.LatinIME</language-inputmethod>"
                       "<language-inputmethod pkg=\"delmor_ime_pinyin.apk\" name=\"Pinyin\" current=\"0\">"
                       "org.veltrona.delmorpinyin/.input.PinyinKeys</language-inputmethod>"
                       "<language-inputmethod pkg=\"Ime.APK\" name=\"Upper\" current=\"1\">"
                       "org.veltrona.upper/com.elsewhere.keys.UpperKeys</language-inputmethod>"
                       "</language-config>"));
        QCOMPARE(QDir(tmpDir + QStringLiteral("/input_method")).entryList(QDir::Files),
                 QStringList({QStringLiteral("delmor_ime_pinyin.apk"), QStringLiteral("Ime.APK")}));

        // The upper-case APK is set aside and dropped like any other.
        find<QPushButton>(&page, "deleteButton")->click();
        QVERIFY(!QFile::exists(stored(QStringLiteral("Ime.APK"))));
        page.setFormerValues();
        QCOMPARE(methods->currentText(), QStringLiteral("Upper"));
        QVERIFY(QFile::exists(stored(QStringLiteral("Ime.APK"))));
        find<QPushButton>(&page, "deleteButton")->click();
        QVERIFY(page.saveResult());
        QVERIFY(!QFile::exists(stored(QStringLiteral("Ime.APK"))));
        QVERIFY(!readFile(tmpDir + QStringLiteral("/language_config.xml")).contains("Upper"));
    }

    // Every listed page edited and saved into a package, opened on another
    // machine and saved again; the unlisted account page writes nothing, and
    // the contacts page nothing beside its own file.
    void pagesTravelInThePackage()
    {
        writePicture(QStringLiteral("user/pics/p.png"));
        {
            WidgetDelmor page;
            page.init();
            Setting* contacts = page.settings.at(Contacts);
            find<QRadioButton>(contacts, "tftpRadioButton")->setChecked(true);
            Setting* screensaver = page.settings.at(Screensaver);
            find<QComboBox>(screensaver, "screensaverComboBox")->setCurrentIndex(1);
            find<QComboBox>(screensaver, "timeoutComboBox")->setCurrentIndex(6);
            m_prompt.fileNames << QDir(QStringLiteral("user/pics")).absolutePath();
            find<QPushButton>(screensaver, "browseButton")->click();
            Setting* language = page.settings.at(Language);
            find<QComboBox>(language, "languageComboBox")->setCurrentIndex(37);
            QVERIFY(language->widget()->findChild<LanguagePage*>()->importInputMethodApk(
                QStringLiteral("Pinyin"), kPinyin));
            Setting* other = page.settings.at(Other);
            find<QComboBox>(other, "orderBox0")->setCurrentIndex(4);
            find<QComboBox>(other, "orderBox4")->setCurrentIndex(0);
            QVERIFY(!page.allSaved());
            QVERIFY(page.saveAll());
            page.packageWritten(); // as the shell does once the cust file is written
            QVERIFY(page.allSaved());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QStringList files{"phonebook_config.xml",
                                "screensaver_config.xml",
                                "self_define_folder/p.png",
                                "language_config.xml",
                                "input_method/delmor_ime_pinyin.apk",
                                "fivewidgetorder_config.xml"};
        const QStringList never{"account_config.xml", "ice",
                                "tarvox_config.xml",  "act_config.xml",
                                "dtmf_config.xml",    "maintenance_config.xml"};
        for (const QString& file : files)
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
        for (const QString& file : never)
            QVERIFY2(!QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
        QVERIFY(readFile(tmpDir + QStringLiteral("/screensaver_config.xml")).contains("<time>-1</time>"));

        const QStringList entries = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(packZip(QDir().absoluteFilePath(QStringLiteral("package.zip")), entries, tmpDir).ok);
        QVERIFY(QDir(tmpDir).removeRecursively());
        QVERIFY(resetDelmorModule());
        QVERIFY(extractArchive(QStringLiteral("package.zip"), tmpDir).ok);
        QVERIFY(QDir(QStringLiteral("user")).removeRecursively()); // opened on another machine

        WidgetDelmor opened;
        opened.init();
        opened.openAll();
        QVERIFY(find<QRadioButton>(opened.settings.at(Contacts), "tftpRadioButton")->isChecked());
        QCOMPARE(find<QComboBox>(opened.settings.at(Screensaver), "screensaverComboBox")->currentIndex(), 1);
        QCOMPARE(find<QComboBox>(opened.settings.at(Screensaver), "timeoutComboBox")->currentIndex(), 6);
        QCOMPARE(find<QComboBox>(opened.settings.at(Language), "languageComboBox")->currentIndex(), 37);
        QCOMPARE(find<QComboBox>(opened.settings.at(Language), "inputMethodComboBox")->currentText(),
                 QStringLiteral("Pinyin"));
        QCOMPARE(opened.settings.at(Other)->widget()->findChild<WidgetOrderPage*>()->chosenOrder(),
                 QStringList({"lockscreen", "bluetooth", "brightness", "dnd", "wifi"}));
        QVERIFY(opened.allSaved());

        // Saved again, the package keeps the pictures and the input method
        // whose sources are not on this machine.
        QVERIFY(opened.saveAll());
        for (const QString& file : files)
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
        for (const QString& file : never)
            QVERIFY2(!QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
    }
};

VC_TEST_MAIN(TestDelmorSettingsPages)
#include "tst_DelmorSettingsPages.moc"
