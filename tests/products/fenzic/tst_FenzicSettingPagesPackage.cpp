/*
 * Drives all six Fenzic settings pages through a full save-and-open cycle. One set of pages is
 * edited through its widgets and saved into the working tree at tmpDir. That tree is packed into
 * package.zip, moved aside and unpacked into an empty tmpDir, and a second set of pages reads it
 * back. Pages owns one instance of each page and hands them out as a list, so save, check and read
 * steps run over every page in one fixed order. The picture folder outside the tree is deleted
 * before reading back, so the checks pass only if the saved tree itself carries the picture and
 * the input-method APK.
 */
#include "AppGlobals.h"
#include "Archiver.h"
#include "Fenzic_MaintenanceSetting.h"
#include "Fenzic_MaintenanceWidget.h"
#include "Fenzic_OtherSetting.h"
#include "Fenzic_PhonebookSetting.h"
#include "Fenzic_PhonebookWidget.h"
#include "Fenzic_ScreenSetting.h"
#include "Fenzic_ScreensaverSetting.h"
#include "Fenzic_ScreensaverWidget.h"
#include "Fenzic_TaskBarSetting.h"
#include "Fenzic_TaskBarSettingWidget.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>

// The settings pages as the product page lists them: edited, saved, packed
// into a package, unpacked into a fresh working tree and read back by a new
// set of pages, as saving and opening a cust file do.
namespace {
struct Pages
{
    std::unique_ptr<Fenzic::Fenzic_PhonebookSetting> phonebook;
    std::unique_ptr<Fenzic::Fenzic_ScreenSetting> screen;
    std::unique_ptr<Fenzic::Fenzic_ScreensaverSetting> screensaver;
    std::unique_ptr<Fenzic::Fenzic_MaintenanceSetting> maintenance;
    std::unique_ptr<Fenzic::Fenzic_TaskBarSetting> taskbar;
    std::unique_ptr<Fenzic::Fenzic_OtherSetting> other;

    Pages()
    {
        // Each config path is a file name appended to tmpDir, so tmpDir must name the working tree
        // before a Pages is built.
        auto path = [](const char* file) { return tmpDir + QLatin1String(file); };
        phonebook.reset(
            new Fenzic::Fenzic_PhonebookSetting(path("/phonebook_config.xml"), QStringLiteral("Contacts")));
        screen.reset(
            new Fenzic::Fenzic_ScreenSetting(path("/background_config.xml"), QStringLiteral("Screen")));
        screensaver.reset(new Fenzic::Fenzic_ScreensaverSetting(path("/screensaver_config.xml"),
                                                                QStringLiteral("Screensaver")));
        maintenance.reset(new Fenzic::Fenzic_MaintenanceSetting(path("/maintenance_config.xml"),
                                                                QStringLiteral("Language")));
        taskbar.reset(
            new Fenzic::Fenzic_TaskBarSetting(path("/taskbar_config.xml"), QStringLiteral("TaskBar")));
        other.reset(
            new Fenzic::Fenzic_OtherSetting(path("/fivewidgetorder_config.xml"), QStringLiteral("Widget")));
        // Every page is asked for its widget right after construction, before the test edits or
        // reads anything through it.
        for (Setting* s : all())
            s->widget();
    }
    // This order is the order in which saves, isSaved checks and reads run; each pointer stays
    // owned by its unique_ptr.
    QList<Setting*> all() const
    {
        return {phonebook.get(),   screen.get(),  screensaver.get(),
                maintenance.get(), taskbar.get(), other.get()};
    }
    // Looks up a child of type T by object name inside the page's widget; findChild gives null
    // when no child matches, so a renamed control makes this return null.
    template <typename T> T* find(Setting* s, const char* name) const
    {
        return s->widget()->findChild<T*>(QLatin1String(name));
    }
};
} // namespace

class TestFenzicSettingPagesPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Skips the whole test case when no 7z executable is on the search path, since the package
        // is built and unpacked below.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
    }

    void pagesTravelInThePackage()
    {
        // The scripted prompt answers the dialogs the pages open; its fileNames list is filled
        // just before the screensaver's browse button is clicked.
        ScriptedPrompt prompt;
        // A picture folder relative to the current directory, outside the working tree; it is
        // removed before the pages are opened again.
        QDir().mkpath(QStringLiteral("user/pics"));
        QFile picture(QStringLiteral("user/pics/p.png"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("png");
        picture.close();
        {
            // The first set of pages lives only in this block, so they are destroyed before the
            // tree is packed.
            Pages pages;
            // Building the pages alone must leave sixteen files in tmpDir/wallpaper.
            QCOMPARE(QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files).size(), 16);
            pages.find<QLineEdit>(pages.phonebook.get(), "iceLineEdit")->setText(QStringLiteral("Anna"));
            pages.find<QPushButton>(pages.phonebook.get(), "iceAddButton")->click();
            pages.find<QCheckBox>(pages.screen.get(), "checkbox")->setChecked(true);
            pages.find<QComboBox>(pages.screensaver.get(), "screensaverComboBox")->setCurrentIndex(1);
            // The folder path is queued as the answer the browse click takes; after saving, the
            // tree must hold the picture as self_define_folder/p.png.
            prompt.fileNames << QDir(QStringLiteral("user/pics")).absolutePath();
            pages.find<QPushButton>(pages.screensaver.get(), "browseButton")->click();
            pages.find<QComboBox>(pages.maintenance.get(), "languageComboBox")->setCurrentIndex(8);
            auto* language = pages.maintenance->widget()->findChild<Fenzic_MaintenanceWidget*>();
            QVERIFY(language->importInputMethodApk(QStringLiteral("Test"),
                                                   QStringLiteral(VC_TESTDATA_DIR "/page_testime.apk")));
            pages.find<QComboBox>(pages.taskbar.get(), "countComboBox")->setCurrentIndex(3);
            pages.find<QComboBox>(pages.other.get(), "dtmfSizeBox")->setCurrentIndex(2);
            // saveResult runs for every page before any isSaved check, and a failure names the
            // page by its title.
            for (Setting* s : pages.all())
                QVERIFY2(s->saveResult(), qPrintable(s->title));
            for (Setting* s : pages.all())
                QVERIFY(s->isSaved());
        }
        // Processes pending deferred deletions so objects the destroyed pages left for deleteLater
        // are gone before the tree is checked and new pages are made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Files the saves must have produced; several, such as language_config.xml,
        // tarvox_config.xml, act_config.xml and dtmf_config.xml, are not the path any page was
        // constructed with.
        for (const char* file : {"background_config.xml", "screensaver_config.xml", "language_config.xml",
                                 "phonebook_config.xml", "tarvox_config.xml", "ice", "taskbar_config.xml",
                                 "fivewidgetorder_config.xml", "act_config.xml", "dtmf_config.xml",
                                 "self_define_folder/p.png", "input_method/page_testime.apk"})
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + QLatin1String(file)), file);
        // The maintenance page was constructed with this path, yet no file of that name may
        // appear.
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/maintenance_config.xml")));

        // Every file and folder in the tree, without . and .., is packed with paths relative to
        // tmpDir.
        const QStringList entries = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(packZip(QDir().absoluteFilePath(QStringLiteral("package.zip")), entries, tmpDir).ok);
        // The saved tree is kept as tmp_before and tmpDir is recreated empty, so everything read
        // next comes out of the zip.
        QVERIFY(QDir().rename(tmpDir, QStringLiteral("tmp_before")));
        QVERIFY(QDir().mkdir(tmpDir));
        QVERIFY(extractArchive(QStringLiteral("package.zip"), tmpDir).ok);
        QVERIFY(QDir(QStringLiteral("user")).removeRecursively()); // opened on another machine

        Pages opened;
        // Each new page loads its state from the unpacked files.
        for (Setting* s : opened.all())
            s->readFormerConfigFile();
        QCOMPARE(opened.phonebook->widget()->findChild<Fenzic_PhonebookWidget*>()->iceContacts(),
                 QStringList({QStringLiteral("Anna")}));
        QVERIFY(opened.find<QCheckBox>(opened.screen.get(), "checkbox")->isChecked());
        QCOMPARE(opened.find<QComboBox>(opened.screensaver.get(), "screensaverComboBox")->currentIndex(), 1);
        QCOMPARE(opened.find<QComboBox>(opened.maintenance.get(), "languageComboBox")->currentIndex(), 8);
        QCOMPARE(opened.find<QComboBox>(opened.maintenance.get(), "inputMethodComboBox")->currentText(),
                 QStringLiteral("Test"));
        // The count edit was index 3 of countComboBox, which reads back as three buttons.
        QCOMPARE(opened.taskbar->widget()->findChild<Fenzic_TaskBarSettingWidget*>()->buttonCount(), 3);
        QCOMPARE(opened.find<QComboBox>(opened.other.get(), "dtmfSizeBox")->currentIndex(), 2);
        // Reading a config file leaves every page marked as saved, with nothing pending.
        for (Setting* s : opened.all())
            QVERIFY2(s->isSaved(), qPrintable(s->title));

        // Saved again, the package still carries the pictures and the input method.
        for (Setting* s : opened.all())
            QVERIFY2(s->saveResult(), qPrintable(s->title));
        // The user folder is gone, so these files can only come from the unpacked tree.
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/self_define_folder/p.png")));
        QVERIFY(QFile::exists(tmpDir + QStringLiteral("/input_method/page_testime.apk")));
    }
};

VC_TEST_MAIN(TestFenzicSettingPagesPackage)
#include "tst_FenzicSettingPagesPackage.moc"
