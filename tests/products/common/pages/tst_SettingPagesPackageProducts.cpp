#include "AccountPage.h"
#include "AppGlobals.h"
#include "Archiver.h"
#include "LanguagePage.h"
#include "PageProducts.h"
#include "PhonebookPage.h"
#include "ScriptedPrompt.h"
#include "ShippedConfig.h"
#include "TaskBarPage.h"
#include "TestFiles.h"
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
#include <functional>

// Every product's settings pages as its product page builds them: edited,
// saved, packed into a package, unpacked into a fresh working tree and read
// back by a new set of pages, as saving and opening a cust file do; and each
// page asks for its texts in its own product class's context.
namespace {
template <typename T> T* find(Setting* page, const char* name)
{
    return page->widget()->findChild<T*>(QLatin1String(name));
}

// What the test does with one kind of page, whatever the product.
struct PageCase
{
    PageKind kind;
    QStringList files; // what the saved page leaves in the working tree
    std::function<void(Setting*, ScriptedPrompt&)> edit;
    std::function<void(Setting*)> checkEdited; // on the page that read the package back
    const char* label;                         // "_Class|text" of one of its labels
    // Optionally a box of the page, one of its items and that item's "_Class|text".
    const char* box = nullptr;
    int item = 0;
    const char* itemText = nullptr;
};

const QList<PageCase>& pageCases()
{
    static const QList<PageCase> cases{
        {PageKind::Contacts,
         {"phonebook_config.xml", "tarvox_config.xml", "ice"},
         [](Setting* page, ScriptedPrompt&) {
             find<QLineEdit>(page, "iceLineEdit")->setText(QStringLiteral("Anna"));
             find<QPushButton>(page, "iceAddButton")->click();
         },
         [](Setting* page) {
             QCOMPARE(page->widget()->findChild<PhonebookPage*>()->iceContacts(),
                      QStringList({QStringLiteral("Anna")}));
         },
         "_PhonebookWidget|ICE Contacts:"},
        {PageKind::Wallpaper,
         {"background_config.xml"},
         [](Setting* page, ScriptedPrompt&) { find<QCheckBox>(page, "checkbox")->setChecked(true); },
         [](Setting* page) { QVERIFY(find<QCheckBox>(page, "checkbox")->isChecked()); },
         "_ScreenConfig|Disable change paper:"},
        {PageKind::Account,
         {"account_config.xml"},
         [](Setting* page, ScriptedPrompt&) {
             find<QLineEdit>(page, "secondServerLineEdit")->setText(QStringLiteral("proxy"));
         },
         [](Setting* page) {
             QCOMPARE(
                 page->widget()->findChild<AccountPage*>()->account(0)->text(AccountPage::SecondServerColumn),
                 QStringLiteral("proxy"));
         },
         "_AccountWidget|SIP User ID :"},
        {PageKind::Screensaver,
         {"screensaver_config.xml", "self_define_folder/p.png"},
         [](Setting* page, ScriptedPrompt& prompt) {
             find<QComboBox>(page, "screensaverComboBox")->setCurrentIndex(1);
             prompt.fileNames << QDir(QStringLiteral("user/pics")).absolutePath();
             find<QPushButton>(page, "browseButton")->click();
         },
         [](Setting* page) { QCOMPARE(find<QComboBox>(page, "screensaverComboBox")->currentIndex(), 1); },
         "_ScreensaverWidget|Interval Between Every Two Pictures:",
         "lcdOffComboBox",
         1,
         "_ScreensaverWidget|5 Minutes"},
        {PageKind::Language,
         {"language_config.xml", "input_method/page_testime.apk"},
         [](Setting* page, ScriptedPrompt&) {
             find<QComboBox>(page, "languageComboBox")->setCurrentIndex(37);
             QVERIFY(page->widget()->findChild<LanguagePage*>()->importInputMethodApk(
                 QStringLiteral("Test"), QStringLiteral(VC_TESTDATA_DIR "/page_testime.apk")));
         },
         [](Setting* page) {
             QCOMPARE(find<QComboBox>(page, "languageComboBox")->currentIndex(), 37);
             QCOMPARE(find<QComboBox>(page, "inputMethodComboBox")->currentText(), QStringLiteral("Test"));
         },
         // Its first built-in input method differs by product: see below.
         "_MaintenanceWidget|Select InputMethod:"},
        {PageKind::TaskBar,
         {"taskbar_config.xml"},
         [](Setting* page, ScriptedPrompt&) { find<QComboBox>(page, "countComboBox")->setCurrentIndex(3); },
         [](Setting* page) { QCOMPARE(page->widget()->findChild<TaskBarPage*>()->buttonCount(), 3); },
         "_TaskBarSettingWidget|The number of quick buttons on taskbar:",
         "taskComboBox0",
         0,
         "_TaskBarSettingWidget|Wi-Fi"},
        {PageKind::WidgetOrder,
         {"fivewidgetorder_config.xml", "act_config.xml", "dtmf_config.xml"},
         [](Setting* page, ScriptedPrompt&) {
             find<QComboBox>(page, "orderBox0")->setCurrentIndex(1);
             find<QComboBox>(page, "orderBox1")->setCurrentIndex(0);
             // Only the products with the IP address box and the dial-pad rows.
             if (auto* ip = find<QCheckBox>(page, "ipVisibleCheckBox"))
                 ip->setChecked(false);
             if (auto* size = find<QComboBox>(page, "dtmfSizeBox")) {
                 size->setCurrentIndex(2);
                 find<QComboBox>(page, "dtmfColorBox")->setCurrentIndex(2);
             }
         },
         [](Setting* page) {
             QCOMPARE(find<QComboBox>(page, "orderBox0")->currentIndex(), 1);
             if (auto* ip = find<QCheckBox>(page, "ipVisibleCheckBox"))
                 QVERIFY(!ip->isChecked());
             if (auto* size = find<QComboBox>(page, "dtmfSizeBox")) {
                 QCOMPARE(size->currentIndex(), 2);
                 QCOMPARE(find<QComboBox>(page, "dtmfColorBox")->currentIndex(), 2);
             }
         },
         "_OtherSettingWidget|Choose the type to edit:"},
    };
    return cases;
}

// One product's pages, each with what the test does with its kind.
struct Pages
{
    QList<QPair<const PageCase*, std::shared_ptr<Setting>>> pages;

    explicit Pages(const PageProduct& product)
    {
        for (const PageCase& c : pageCases()) {
            std::shared_ptr<Setting> page = product.make(c.kind);
            if (page) {
                page->widget();
                pages << qMakePair(&c, page);
            }
        }
    }
};

int wallpapers()
{
    return QDir(tmpDir + QStringLiteral("/wallpaper")).entryList(QDir::Files).size();
}

// Shows every text as its translation context and source, so a test can see
// in which context a page asked for it.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const QString& product) : m_prefix(product.toLatin1() + '_') {}
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray c(context);
        return c.startsWith(m_prefix) ? QString::fromUtf8(c + '|' + source) : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_prefix;
};
} // namespace

class TestSettingPagesPackageProducts : public QObject
{
    Q_OBJECT
    const PageProduct* m_product = nullptr;

private slots:
    void initTestCase_data() { addPageProductRows(); }
    void init()
    {
        QFETCH_GLOBAL(PageProductRow, productRow);
        m_product = productRow;
        QVERIFY(clearWorkingDirectory());
        // As the program makes it when a product opens.
        QVERIFY(freshWorkingTree());
        QVERIFY(installShippedConfig(QStringLiteral("*_default*")));
    }
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_product->clearFormerNames();
    }

    void pagesTravelInThePackage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
        ScriptedPrompt prompt;
        writePicture(QStringLiteral("user/pics/p.png"));
        QStringList files;
        {
            Pages pages(*m_product);
            QCOMPARE(wallpapers(), m_product->wallpaperDefaults);
            for (const auto& page : pages.pages) {
                page.first->edit(page.second.get(), prompt);
                if (QTest::currentTestFailed())
                    return;
                files << page.first->files;
            }
            if (!m_product->dialPad)
                files.removeOne(QStringLiteral("dtmf_config.xml"));
            if (!m_product->ipAddress)
                files.removeOne(QStringLiteral("act_config.xml"));
            for (const auto& page : pages.pages)
                QVERIFY2(page.second->saveResult(), qPrintable(page.second->title));
            for (const auto& page : pages.pages)
                QVERIFY2(page.second->isSaved(), qPrintable(page.second->title));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        for (const QString& file : qAsConst(files))
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
        // The language page keeps its own file whatever path it is given.
        QVERIFY(!QFile::exists(tmpDir + QStringLiteral("/maintenance_config.xml")));
        QCOMPARE(QFile::exists(tmpDir + QStringLiteral("/dtmf_config.xml")), m_product->dialPad);
        QCOMPARE(QFile::exists(tmpDir + QStringLiteral("/act_config.xml")), m_product->ipAddress);

        const QStringList entries = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY(packZip(QDir().absoluteFilePath(QStringLiteral("package.zip")), entries, tmpDir).ok);
        QVERIFY(QDir().rename(tmpDir, QStringLiteral("tmp_before")));
        QVERIFY(QDir().mkdir(tmpDir));
        QVERIFY(extractArchive(QStringLiteral("package.zip"), tmpDir).ok);
        QVERIFY(QDir(QStringLiteral("user")).removeRecursively()); // opened on another machine

        // The default pictures travel in the package too.
        QCOMPARE(wallpapers(), m_product->wallpaperDefaults);
        Pages opened(*m_product);
        for (const auto& page : opened.pages)
            page.second->readFormerConfigFile();
        for (const auto& page : opened.pages) {
            page.first->checkEdited(page.second.get());
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(page.second->isSaved(), qPrintable(page.second->title));
        }

        // Saved again, the package still carries every file, the user's
        // pictures and the input method among them.
        for (const auto& page : opened.pages)
            QVERIFY2(page.second->saveResult(), qPrintable(page.second->title));
        for (const QString& file : qAsConst(files))
            QVERIFY2(QFile::exists(tmpDir + QLatin1Char('/') + file), qPrintable(file));
    }

    // Every page asks for its texts in its own product class's context, and
    // a language switch is no edit.
    void pagesTranslateInTheirOwnContext()
    {
        ScriptedPrompt prompt;
        Pages pages(*m_product);
        ContextTranslator translator(m_product->name);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString prefix = m_product->name;
        for (const auto& page : pages.pages) {
            const PageCase& c = *page.first;
            QStringList texts;
            for (const QLabel* label : page.second->widget()->findChildren<QLabel*>())
                texts << label->text();
            const QString expected = prefix + QLatin1String(c.label);
            QVERIFY2(texts.contains(expected), qPrintable(expected));
            if (c.box) {
                QCOMPARE(find<QComboBox>(page.second.get(), c.box)->itemText(c.item),
                         prefix + QLatin1String(c.itemText));
            }
            if (c.kind == PageKind::Language) {
                QCOMPARE(find<QComboBox>(page.second.get(), "inputMethodComboBox")->itemText(0),
                         prefix + QStringLiteral("_MaintenanceWidget|") + m_product->builtInNames.first());
            }
            QVERIFY2(page.second->isSaved(), qPrintable(page.second->title));
        }
        QCoreApplication::removeTranslator(&translator);
        // The file keeps the built-in names untranslated.
        for (const auto& page : pages.pages) {
            if (page.first->kind == PageKind::Language) {
                QVERIFY(page.second->saveResult());
                QVERIFY(readFile(tmpDir + QStringLiteral("/language_config.xml"))
                            .contains("name=\"" + m_product->builtInNames.first().toUtf8() + "\""));
            }
        }
    }
};

VC_TEST_MAIN(TestSettingPagesPackageProducts)
#include "tst_SettingPagesPackageProducts.moc"
