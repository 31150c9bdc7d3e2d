/*
 * Tests all seven Esquin settings pages together. Pages builds each page on its own config file in
 * tmpDir and calls widget() on each, so the controls exist before the tests reach them by name.
 * pagesTravelInThePackage edits every page, saves it and zips tmpDir. It then extracts the zip
 * into a new tmpDir with the source pictures gone and checks that a second Pages reads every edit
 * back and can save again. pagesTranslateInTheirOwnContext installs ContextTranslator and checks
 * the translation context each page's labels and combo entries ask for.
 */
#include "AppGlobals.h"
#include "Archiver.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_AccountWidget.h"
#include "Esquin_MaintenanceSetting.h"
#include "Esquin_MaintenanceWidget.h"
#include "Esquin_OtherSetting.h"
#include "Esquin_PhonebookSetting.h"
#include "Esquin_PhonebookWidget.h"
#include "Esquin_ScreenSetting.h"
#include "Esquin_ScreensaverSetting.h"
#include "Esquin_TaskBarSetting.h"
#include "Esquin_TaskBarSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QTreeWidget>
#include <memory>

// The Esquin settings pages as the product page builds them: edited, saved,
// packed into a package, unpacked into a fresh working tree and read back by
// a new set of pages, as saving and opening a cust file do.
namespace {
// The unique_ptr members destroy every page when a Pages goes out of scope, so the first set is
// gone before the package is opened by a second set.
struct Pages
{
    std::unique_ptr<Esquin::Esquin_PhonebookSetting> phonebook;
    std::unique_ptr<Esquin::Esquin_ScreenSetting> screen;
    std::unique_ptr<Esquin::Esquin_AccountSetting> account;
    std::unique_ptr<Esquin::Esquin_ScreensaverSetting> screensaver;
    std::unique_ptr<Esquin::Esquin_MaintenanceSetting> maintenance;
    std::unique_ptr<Esquin::Esquin_TaskBarSetting> taskbar;
    std::unique_ptr<Esquin::Esquin_OtherSetting> other;

    Pages()
    {
        // tmpDir has no trailing slash, so each file name passed in starts with one.
        auto path = [](const char* file) { return tmpDir + QLatin1String(file); };
        phonebook.reset(new Esquin::Esquin_PhonebookSetting(path("/phonebook_config.xml"),
                                                            QStringLiteral("Contacts Setting")));
        screen.reset(new Esquin::Esquin_ScreenSetting(path("/background_config.xml"),
                                                      QStringLiteral("Screen Setting")));
        account.reset(new Esquin::Esquin_AccountSetting(path("/account_config.xml"),
                                                        QStringLiteral("Account Setting")));
        screensaver.reset(new Esquin::Esquin_ScreensaverSetting(path("/screensaver_config.xml"),
                                                                QStringLiteral("Screensaver Setting")));
        // Although this page is given maintenance_config.xml, the package test expects that file
        // never to appear; language_config.xml is checked instead.
        maintenance.reset(new Esquin::Esquin_MaintenanceSetting(path("/maintenance_config.xml"),
                                                                QStringLiteral("Language&&keybord")));
        taskbar.reset(new Esquin::Esquin_TaskBarSetting(path("/taskbar_config.xml"),
                                                        QStringLiteral("TaskBar Setting")));
        other.reset(new Esquin::Esquin_OtherSetting(path("/fivewidgetorder_config.xml"),
                                                    QStringLiteral("Widget Setting")));
        // Builds every page's widget up front; right after this the package test already expects
        // 11 wallpaper files in tmpDir.
        for (Setting* s : all())
            s->widget();
    }
    // The fixed order of this list is the order every save, read and isSaved loop walks the pages
    // in.
    QList<Setting*> all() const
    {
        return {phonebook.get(),   screen.get(),  account.get(), screensaver.get(),
                maintenance.get(), taskbar.get(), other.get()};
    }
    // Calls widget() again and searches its children by objectName; a wrong name gives null.
    template <typename T> T* find(Setting* s, const char* name) const
    {
        return s->widget()->findChild<T*>(QLatin1String(name));
    }
};

// Shows every text as its translation context and source, so a test can see
// in which context a page asked for it.
class ContextTranslator : public QTranslator
{
public:
    // Answers every Esquin_ context with the text context|source, so a label shows which class
    // asked for it. Any other context gets a null string, and its text stays untranslated.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray c(context);
        return c.startsWith("Esquin_") ? QString::fromUtf8(c + '|' + source) : QString();
    }
    // Reported as not empty because the translator loads no catalogue and answers from translate
    // alone.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestEsquinSettingPagesPackage : public QObject
{
    Q_OBJECT
private slots:
    void pagesTravelInThePackage()
    {
        // Packing and extracting need the 7z executable; if it is not on PATH the test is skipped
        // instead of failed.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
        ScriptedPrompt prompt;
        // A three-byte file stands in as the picture the screensaver browse button picks; it must
        // come back as self_define_folder/p.png.
        QDir().mkpath(QStringLiteral("user/pics"));
        QFile picture(QStringLiteral("user/pics/p.png"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("png");
        picture.close();
        {
            Pages pages;
            QCOMPARE(QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files).size(), 11);
            pages.find<QLineEdit>(pages.phonebook.get(), "iceLineEdit")->setText(QStringLiteral("Anna"));
            // The ICE name is only entered by the Add click; setting the text alone is not read
            // back.
            pages.find<QPushButton>(pages.phonebook.get(), "iceAddButton")->click();
            pages.find<QCheckBox>(pages.screen.get(), "checkbox")->setChecked(true);
            pages.find<QLineEdit>(pages.account.get(), "secondServerLineEdit")
                ->setText(QStringLiteral("proxy"));
            pages.find<QComboBox>(pages.screensaver.get(), "screensaverComboBox")->setCurrentIndex(1);
            // Queued before the click, because the browse button opens the folder dialog at once
            // and ScriptedPrompt answers from fileNames.
            prompt.fileNames << QDir(QStringLiteral("user/pics")).absolutePath();
            pages.find<QPushButton>(pages.screensaver.get(), "browseButton")->click();
            pages.find<QComboBox>(pages.maintenance.get(), "languageComboBox")->setCurrentIndex(37);
            auto* language = pages.maintenance->widget()->findChild<Esquin_MaintenanceWidget*>();
            // Imports the test .apk under the name Keys; it must end up in input_method/ and come
            // back as the selected input method.
            QVERIFY(language->importInputMethodApk(
                QStringLiteral("Keys"), QStringLiteral(VC_TESTDATA_DIR "/page_esquin_keyboard.apk")));
            pages.find<QComboBox>(pages.taskbar.get(), "countComboBox")->setCurrentIndex(2);
            pages.find<QComboBox>(pages.other.get(), "dtmfColorBox")->setCurrentIndex(2);
            // Each page is saved first and then asked isSaved, with its title as the failure
            // message, so a failing page is named.
            for (Setting* s : pages.all())
                QVERIFY2(s->saveResult(), qPrintable(s->title));
            for (Setting* s : pages.all())
                QVERIFY2(s->isSaved(), qPrintable(s->title));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Every file the seven pages write or copy must be in tmpDir before packing, including the
        // copied picture and the imported .apk.
        for (const char* file :
             {"background_config.xml", "account_config.xml", "screensaver_config.xml", "language_config.xml",
              "phonebook_config.xml", "tarvox_config.xml", "ice", "taskbar_config.xml",
              "fivewidgetorder_config.xml", "act_config.xml", "dtmf_config.xml", "wallpaper/default11.jpg",
              "self_define_folder/p.png", "input_method/page_esquin_keyboard.apk"})
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + QLatin1String(file)), file);
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/maintenance_config.xml")));

        const QStringList entries = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Zips every top-level entry of tmpDir, relative to tmpDir, into package.zip in the
        // current folder.
        QVERIFY(packZip(QDir().absoluteFilePath(QStringLiteral("package.zip")), entries, tmpDir).ok);
        // The rename keeps the saved tree as tmp_before and frees the tmpDir name, so the
        // extracted package is the only source the new pages can read.
        QVERIFY(QDir().rename(tmpDir, QStringLiteral("tmp_before")));
        QVERIFY(QDir().mkdir(tmpDir));
        QVERIFY(extractArchive(QStringLiteral("package.zip"), tmpDir).ok);
        // With user/ removed, the picture has to come from the package, not from its original
        // folder.
        QVERIFY(QDir(QStringLiteral("user")).removeRecursively()); // opened on another machine

        Pages opened;
        for (Setting* s : opened.all())
            s->readFormerConfigFile();
        QCOMPARE(opened.phonebook->widget()->findChild<Esquin_PhonebookWidget*>()->iceContacts(),
                 QStringList({QStringLiteral("Anna")}));
        QVERIFY(opened.find<QCheckBox>(opened.screen.get(), "checkbox")->isChecked());
        // The proxy typed into secondServerLineEdit comes back in the first account row's
        // SecondServerColumn.
        QCOMPARE(opened.account->widget()->findChild<Esquin_AccountWidget*>()->account(0)->text(
                     AccountPage::SecondServerColumn),
                 QStringLiteral("proxy"));
        QCOMPARE(opened.find<QComboBox>(opened.screensaver.get(), "screensaverComboBox")->currentIndex(), 1);
        QCOMPARE(opened.find<QComboBox>(opened.maintenance.get(), "languageComboBox")->currentIndex(), 37);
        QCOMPARE(opened.find<QComboBox>(opened.maintenance.get(), "inputMethodComboBox")->currentText(),
                 QStringLiteral("Keys"));
        // countComboBox entry 2 is read back as 4 quick buttons.
        QCOMPARE(opened.taskbar->widget()->findChild<Esquin_TaskBarSettingWidget*>()->buttonCount(), 4);
        QCOMPARE(opened.find<QComboBox>(opened.other.get(), "dtmfColorBox")->currentIndex(), 2);
        // Reading a package leaves every page saved, not edited.
        for (Setting* s : opened.all())
            QVERIFY2(s->isSaved(), qPrintable(s->title));

        // Saved again, the package still carries the pictures and the input method.
        for (Setting* s : opened.all())
            QVERIFY2(s->saveResult(), qPrintable(s->title));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/self_define_folder/p.png")));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/input_method/page_esquin_keyboard.apk")));
    }

    // Every page asks for its texts in its own Esquin class's context, and
    // a language switch is no edit.
    void pagesTranslateInTheirOwnContext()
    {
        // Declared so that any dialog a page opens is answered by script instead of blocking the
        // test.
        ScriptedPrompt prompt;
        Pages pages;
        ContextTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Runs the LanguageChange events posted when the translator was installed, so every page
        // has retranslated before its labels are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // One known label per page, in the context of the class that draws it; the screen page
        // asks from Esquin_ScreenConfig, not from a widget class.
        const QList<QPair<Setting*, QString>> expected{
            {pages.phonebook.get(), QStringLiteral("Esquin_PhonebookWidget|ICE Contacts:")},
            {pages.screen.get(), QStringLiteral("Esquin_ScreenConfig|Disable change paper:")},
            {pages.account.get(), QStringLiteral("Esquin_AccountWidget|SIP User ID :")},
            {pages.screensaver.get(), QStringLiteral("Esquin_ScreensaverWidget|Landscape screen:")},
            {pages.maintenance.get(), QStringLiteral("Esquin_MaintenanceWidget|Select InputMethod:")},
            {pages.taskbar.get(),
             QStringLiteral("Esquin_TaskBarSettingWidget|The number of quick buttons on taskbar:")},
            {pages.other.get(), QStringLiteral("Esquin_OtherSettingWidget|IPAddress Visible:")}};
        for (const auto& page : expected) {
            QStringList texts;
            for (const QLabel* label : page.first->widget()->findChildren<QLabel*>())
                texts << label->text();
            QVERIFY2(texts.contains(page.second), qPrintable(page.second));
            // Retranslating is no edit: each page must still be saved.
            QVERIFY2(page.first->isSaved(), qPrintable(page.first->title));
        }
        // Combo box entries are retranslated as well; timeout entry 2 is 1 Minute.
        QCOMPARE(pages.find<QComboBox>(pages.screensaver.get(), "timeoutComboBox")->itemText(2),
                 QStringLiteral("Esquin_ScreensaverWidget|1 Minute"));
        QCOMPARE(pages.find<QComboBox>(pages.taskbar.get(), "taskComboBox0")->itemText(0),
                 QStringLiteral("Esquin_TaskBarSettingWidget|Wi-Fi"));
        QCOMPARE(pages.find<QComboBox>(pages.maintenance.get(), "inputMethodComboBox")->itemText(0),
                 QStringLiteral("Esquin_MaintenanceWidget|Android Keyboard(AOSP)"));
        // The translator is removed before saving, and the file is then checked for the built-in
        // keyboard name in its untranslated form.
        QCoreApplication::removeTranslator(&translator);
        // The file keeps the built-in names untranslated.
        QVERIFY(pages.maintenance->saveResult());
        QFile file(tmpDir + QStringLiteral("/language_config.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("name=\"Android Keyboard(AOSP)\""));
    }
};

VC_TEST_MAIN(TestEsquinSettingPagesPackage)
#include "tst_EsquinSettingPagesPackage.moc"
