// The Gorvid settings pages together, as the product page builds them and
// as saving and opening a cust file use them: each edited, saved, packed
// into a package with the real archiver, unpacked into a fresh working tree
// and read back by new pages; and each page asks for its texts in its own
// class's context.
#include "AccountPage.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "GorvidFormerFiles.h"
#include "Gorvid_AccountSetting.h"
#include "Gorvid_PeripheralSetting.h"
#include "Gorvid_PhonebookSetting.h"
#include "Gorvid_ScreenSetting.h"
#include "Gorvid_ScreensaverSetting.h"
#include "Gorvid_SystemSetting.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

using namespace Gorvid;

namespace {
// Finds a named child under the page's widget, or null when nothing matches.
template <typename T> T* find(Setting* page, const char* name)
{
    return page->widget()->findChild<T*>(QLatin1String(name));
}

// A page of the product, what an edit of it leaves in the file, and one of
// its texts in its class's context.
struct PageCase
{
    // Builds a new page on its file in tmpDir and returns a raw pointer, which makePages wraps at
    // once.
    std::function<Setting*()> make;
    // Name under tmpDir that must exist after the save and travel in the package.
    const char* file;
    // Changes one value on a freshly built page before it is saved.
    std::function<void(Setting*)> edit;
    // Checks that value on a page that has read the unpacked file; a QCOMPARE here returns only
    // from the lambda.
    std::function<void(Setting*)> checkEdited;
    const char* text; // "Class|source" of a label or group title
};

// Built once, on first use. The tests pair pages and cases by position, so this order is also the
// order of makePages.
const QList<PageCase>& pageCases()
{
    static const QList<PageCase> cases{
        {[] {
             return new Gorvid_PhonebookSetting(tmpDir + QStringLiteral("/phonebook_config.xml"),
                                                QStringLiteral("Contacts Setting"));
         },
         "phonebook_config.xml",
         [](Setting* page) { find<QComboBox>(page, "downloadModeComboBox")->setCurrentIndex(1); },
         [](Setting* page) { QCOMPARE(find<QComboBox>(page, "downloadModeComboBox")->currentIndex(), 1); },
         "Gorvid_PhonebookWidget|Download"},
        {[] {
             return new Gorvid_SystemSetting(tmpDir + QStringLiteral("/system_config.xml"),
                                             QStringLiteral("System Setting"));
         },
         "system_config.xml",
         [](Setting* page) {
             find<QComboBox>(page, "languageComboBox")->setCurrentIndex(37);
             find<QLineEdit>(page, "siteNameLineEdit")->setText(QStringLiteral("Lobby"));
         },
         [](Setting* page) {
             QCOMPARE(find<QComboBox>(page, "languageComboBox")->currentIndex(), 37);
             QCOMPARE(find<QLineEdit>(page, "siteNameLineEdit")->text(), QStringLiteral("Lobby"));
         },
         "Gorvid_SystemWidget|Power Manager"},
        {[] {
             return new Gorvid_PeripheralSetting(tmpDir + QStringLiteral("/peripheral_config.xml"),
                                                 QStringLiteral("Peripheral Setting"));
         },
         "peripheral_config.xml",
         [](Setting* page) { find<QSlider>(page, "samplingPhaseSlider")->setValue(12); },
         [](Setting* page) { QCOMPARE(find<QSlider>(page, "samplingPhaseSlider")->value(), 12); },
         "Gorvid_PeripheralWidget|Device Manager"},
        // Built by the product page without tabs; they work all the same.
        {[] {
             return new Gorvid_ScreenSetting(tmpDir + QStringLiteral("/background_config.xml"),
                                             QStringLiteral("Screen Setting"));
         },
         "background_config.xml",
         [](Setting* page) { emit static_cast<Gorvid_ScreenSetting*>(page)->changeScreenCount(6); },
         [](Setting*) {
             QVERIFY(
                 readFile(tmpDir + QStringLiteral("/background_config.xml")).contains("desktop-num=\"6\""));
         },
         "Gorvid_ScreenConfig|Choose"},
        {[] {
             return new Gorvid_AccountSetting(tmpDir + QStringLiteral("/account_config.xml"),
                                              QStringLiteral("Account Setting"));
         },
         "account_config.xml",
         [](Setting* page) {
             find<QLineEdit>(page, "secondServerLineEdit")->setText(QStringLiteral("proxy"));
         },
         [](Setting* page) {
             // The account edit is checked through the second-server column of the account table's
             // first row, not the line edit that was typed into.
             QCOMPARE(
                 page->widget()->findChild<AccountPage*>()->account(0)->text(AccountPage::SecondServerColumn),
                 QStringLiteral("proxy"));
         },
         "Gorvid_AccountWidget|SIP User ID :"},
        {[] {
             return new Gorvid_ScreensaverSetting(tmpDir + QStringLiteral("/screensaver_config.xml"),
                                                  QStringLiteral("Screensaver Setting"));
         },
         "screensaver_config.xml",
         [](Setting* page) { find<QComboBox>(page, "timeoutComboBox")->setCurrentIndex(3); },
         [](Setting* page) { QCOMPARE(find<QComboBox>(page, "timeoutComboBox")->currentIndex(), 3); },
         "Gorvid_ScreensaverWidget|Screen Saver Timeout:"},
    };
    return cases;
}

using Pages = QList<std::shared_ptr<Setting>>;

// One page per case, in the same order, each held by a shared_ptr. widget() is called on each page
// before it is returned, and its result is not kept.
Pages makePages()
{
    Pages pages;
    for (const PageCase& c : pageCases()) {
        pages << std::shared_ptr<Setting>(c.make());
        pages.last()->widget();
    }
    return pages;
}

// Answers every lookup in a Gorvid_ context with "context|source". "Download" asked in
// Gorvid_PhonebookWidget, for example, comes back as "Gorvid_PhonebookWidget|Download". Other
// contexts get a null string, which Qt treats as no translation.
class ContextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray c(context);
        return c.startsWith("Gorvid_") ? QString::fromUtf8(c + '|' + source) : QString();
    }
    // Reports itself non-empty even though it loads no messages.
    bool isEmpty() const override { return false; }
};
} // namespace

class TestGorvidSettingsPackage : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a new tree holding the shipped Gorvid default files.
    void init()
    {
        QVERIFY(freshWorkingTree());
        QVERIFY(installShippedConfig(QStringLiteral("Gorvid_default*")));
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Skipped without 7z. The pages are edited and saved inside a block, so they are released
    // before anything is packed.
    void pagesTravelInThePackage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
        ScriptedPrompt prompt;
        {
            const Pages pages = makePages();
            for (int i = 0; i < pages.size(); ++i) {
                pageCases().at(i).edit(pages.at(i).get());
                QVERIFY2(pages.at(i)->saveResult(), qPrintable(pages.at(i)->title));
                QVERIFY2(pages.at(i)->isSaved(), qPrintable(pages.at(i)->title));
            }
        }
        // Delivers deferred deletes so that page objects queued with deleteLater are gone before
        // the tree is packed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const PageCase& c : pageCases())
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + QLatin1String(c.file)), c.file);

        // Every file and folder directly under tmpDir goes into the package, not only the page
        // files.
        const QStringList entries = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(packZip(QDir().absoluteFilePath(QStringLiteral("package.zip")), entries, tmpDir).ok);
        // The old tree is moved aside and an empty one made, so pages opened below see only what
        // the package carried.
        QVERIFY(QDir().rename(tmpDir, QStringLiteral("tmp_before")));
        QVERIFY(QDir().mkdir(tmpDir));
        QVERIFY(extractArchive(QStringLiteral("package.zip"), tmpDir).ok);
        // The unpacked wallpaper folder must hold exactly 9 files.
        QCOMPARE(QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files).size(), 9);

        const Pages opened = makePages();
        for (int i = 0; i < opened.size(); ++i) {
            opened.at(i)->readFormerConfigFile();
            pageCases().at(i).checkEdited(opened.at(i).get());
            // A failed QCOMPARE inside checkEdited returns only from the lambda, so the test stops
            // here instead of running on.
            if (QTest::currentTestFailed())
                return;
            // Reading the unpacked file is not an edit.
            QVERIFY2(opened.at(i)->isSaved(), qPrintable(opened.at(i)->title));
        }
    }

    // Every page asks for its texts in its own class's context, and a
    // language switch is no edit.
    void pagesTranslateInTheirOwnContext()
    {
        ScriptedPrompt prompt;
        const Pages pages = makePages();
        ContextTranslator translator;
        // Installed after the pages are built, so their texts change only through the language
        // switch.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Delivers the queued LanguageChange events now, so the texts gathered below already come
        // from the translator.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (int i = 0; i < pages.size(); ++i) {
            QStringList texts;
            // Labels, group titles and button texts are all gathered, since a page's sample text
            // may be any of these.
            for (const QLabel* label : pages.at(i)->widget()->findChildren<QLabel*>())
                texts << label->text();
            for (const QGroupBox* group : pages.at(i)->widget()->findChildren<QGroupBox*>())
                texts << group->title();
            for (const QAbstractButton* button : pages.at(i)->widget()->findChildren<QAbstractButton*>())
                texts << button->text();
            const QString expected = QLatin1String(pageCases().at(i).text);
            QVERIFY2(texts.contains(expected), qPrintable(expected));
            // The language switch must leave every page counting as saved.
            QVERIFY2(pages.at(i)->isSaved(), qPrintable(pages.at(i)->title));
        }
        // Removed before the translator on the stack goes out of scope.
        QCoreApplication::removeTranslator(&translator);
    }
};

VC_TEST_MAIN(TestGorvidSettingsPackage)
#include "tst_GorvidSettingsPackage.moc"
