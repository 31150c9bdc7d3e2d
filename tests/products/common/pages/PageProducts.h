#pragma once
// The products whose settings pages run on the shared page classes, as the
// rows of the page tests (initTestCase_data): which page class the product
// builds for each kind, which page file names an opened package can give it,
// and the few texts and counts in which the products differ. A new product
// adds one entry to pageProducts().

#include "AppGlobals.h"
#include "DelmorFormerFiles.h"
#include "Delmor_AccountSetting.h"
#include "Delmor_MaintenanceSetting.h"
#include "Delmor_OtherSetting.h"
#include "Delmor_ScreensaverSetting.h"
#include "EsquinFormerFiles.h"
#include "Esquin_AccountSetting.h"
#include "Esquin_MaintenanceSetting.h"
#include "Esquin_OtherSetting.h"
#include "Esquin_PhonebookSetting.h"
#include "Esquin_ScreenSetting.h"
#include "Esquin_ScreensaverSetting.h"
#include "Esquin_TaskBarSetting.h"
#include "FenzicFormerFiles.h"
#include "Fenzic_MaintenanceSetting.h"
#include "Fenzic_OtherSetting.h"
#include "Fenzic_PhonebookSetting.h"
#include "Fenzic_ScreenSetting.h"
#include "Fenzic_ScreensaverSetting.h"
#include "Fenzic_TaskBarSetting.h"
#include "HalvicFormerFiles.h"
#include "Halvic_AccountSetting.h"
#include "Halvic_MaintenanceSetting.h"
#include "Halvic_OtherSetting.h"
#include "Halvic_PhonebookSetting.h"
#include "Halvic_ScreenSetting.h"
#include "Halvic_ScreensaverSetting.h"
#include "Halvic_TaskBarSetting.h"
#include "ScriptedPrompt.h"
#include "TestFiles.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QtTest>
#include <memory>

// In the order the product pages build them; also the index into
// PageProduct::factories.
enum class PageKind
{
    Contacts,
    Wallpaper,
    Account,
    Screensaver,
    Language,
    TaskBar,
    WidgetOrder
};

// What every product's page of a kind shares: the file path and title the
// product page gives it, and the name of its editor class after the product
// prefix.
struct PageKindInfo
{
    const char* file;
    const char* title;
    const char* editor;
};

inline PageKindInfo pageKindInfo(PageKind kind)
{
    static const PageKindInfo kinds[] = {
        {"phonebook_config.xml", "Contacts Setting", "_PhonebookWidget"},
        {"background_config.xml", "Screen Setting", "_ScreenConfig"},
        {"account_config.xml", "Account Setting", "_AccountWidget"},
        {"screensaver_config.xml", "Screensaver Setting", "_ScreensaverWidget"},
        {"maintenance_config.xml", "Language&&keybord", "_MaintenanceWidget"},
        {"taskbar_config.xml", "TaskBar Setting", "_TaskBarSettingWidget"},
        {"fivewidgetorder_config.xml", "Widget Setting", "_OtherSettingWidget"},
    };
    return kinds[int(kind)];
}

inline QString pagePath(PageKind kind)
{
    return tmpDir + QLatin1Char('/') + QLatin1String(pageKindInfo(kind).file);
}

struct PageProduct
{
    using Factory = Setting* (*)(const QString& filePath, const QString& title);
    // The module-wide name an opened package may give a page's file, and
    // whether the page takes it (the others keep their own name).
    struct FormerName
    {
        QString* name = nullptr;
        bool taken = false;
    };

    QString name; // the prefix of the product's classes and translation contexts
    // By PageKind; null for a page the product does not build.
    QList<Factory> factories;
    QMap<PageKind, FormerName> formerNames;
    QString widgetOrderDuplicateWarning;
    int wallpaperDefaults;     // default pictures a new wallpaper page puts in the tree
    QSize widgetOrderPictures; // the size of the product's own widget-order pictures
    // The widget-order page's DTMF rows (with dtmf_config.xml) and soft-key
    // type, and whether its IP address row shows.
    bool dialPad = true;
    bool ipRowShown = true;
    // The contacts page's phonebook_config.xml: the extended format, and the
    // file a new page writes (in the common test data).
    bool extendedContacts = false;
    const char* phonebookDefault = "page_phonebook_default.xml";
    // The widget-order page's IP address box with act_config.xml, and its
    // applet-type row shown.
    bool ipAddress = true;
    bool typeRowShown = false;
    // The language page's built-in input methods (shown and written
    // untranslated), the one a new page marks current, and the file a new
    // page writes (in the common test data).
    QStringList builtInNames{QStringLiteral("Android Keyboard(AOSP)"), QStringLiteral("Google Pinyin IME")};
    QStringList builtInIds{QStringLiteral("com.android.inputmethod.latin/.LatinIME"),
                           QStringLiteral("com.android.inputmethod.pinyin/.PinyinIME")};
    int currentBuiltIn = 0;
    const char* languageDefault = "page_language_default.xml";

    // The product's page of a kind as its product page builds it.
    std::unique_ptr<Setting> make(PageKind kind) const
    {
        const Factory factory = factories.value(int(kind));
        if (!factory)
            return nullptr;
        return std::unique_ptr<Setting>(factory(pagePath(kind), QLatin1String(pageKindInfo(kind).title)));
    }
    // The product's own class for an editor or dialog ("Esquin" + "_MaintenanceWidget").
    QByteArray className(const char* suffix) const { return name.toLatin1() + suffix; }
    // Puts back what an opened package would have left behind.
    void clearFormerNames() const
    {
        for (const FormerName& former : formerNames) {
            if (former.name)
                former.name->clear();
        }
    }
};

template <typename Page> Setting* makePage(const QString& filePath, const QString& title)
{
    return new Page(filePath, title);
}
template <> inline Setting* makePage<void>(const QString&, const QString&)
{
    return nullptr;
}

// The factories of a product's pages in PageKind order; void where the
// product builds no such page.
template <typename Contacts, typename Wallpaper, typename Account, typename Screensaver, typename Language,
          typename TaskBar, typename WidgetOrder>
QList<PageProduct::Factory> pageFactories()
{
    QList<PageProduct::Factory> all{&makePage<Contacts>,    &makePage<Wallpaper>, &makePage<Account>,
                                    &makePage<Screensaver>, &makePage<Language>,  &makePage<TaskBar>,
                                    &makePage<WidgetOrder>};
    for (PageProduct::Factory& factory : all) {
        if (factory == &makePage<void>)
            factory = nullptr;
    }
    return all;
}

// The module-wide names of the contacts, language, task bar and widget-order
// files, and whether the last three pages take theirs.
inline QMap<PageKind, PageProduct::FormerName> formerNames(QString* contacts, QString* language,
                                                           QString* taskBar, bool taskBarTaken,
                                                           QString* widgetOrder, bool widgetOrderTaken,
                                                           bool languageTaken = true)
{
    return {{PageKind::Contacts, {contacts, true}},
            {PageKind::Language, {language, languageTaken}},
            {PageKind::TaskBar, {taskBar, taskBarTaken}},
            {PageKind::WidgetOrder, {widgetOrder, widgetOrderTaken}}};
}

// The contacts page has an editor of its own and its own test; the
// wallpaper page is not here yet; there is no task bar. The widget-order
// page edits the order alone; the built-in input methods are the phone's
// own, English current.
inline PageProduct delmorPages()
{
    using namespace Delmor;
    PageProduct p{QStringLiteral("Delmor"),
                  pageFactories<void, void, Delmor_AccountSetting, Delmor_ScreensaverSetting,
                                Delmor_MaintenanceSetting, void, Delmor_OtherSetting>(),
                  formerNames(&Delmor_phonebookConfigFile, &Delmor_languageConfigFile, nullptr, false,
                              &Delmor_fivewidgetorderConfigFile, true),
                  QStringLiteral("items should not be duplicate, change will not effect, please corrent it."),
                  0,
                  QSize(52, 52),
                  false,
                  false};
    p.ipAddress = false;
    p.typeRowShown = true;
    p.builtInNames = QStringList{QStringLiteral("Chinese input method(system)"),
                                 QStringLiteral("English input method(system)")};
    p.builtInIds = QStringList{QStringLiteral("com.android.inputmethod.pinyin/.PinyinIME"),
                               QStringLiteral("com.android.inputmethod.latin/.LatinIME")};
    p.currentBuiltIn = 1;
    p.languageDefault = "page_language_default_delmor.xml";
    return p;
}

inline const QList<PageProduct>& pageProducts()
{
    using namespace Esquin;
    using namespace Fenzic;
    using namespace Halvic;
    static const QList<PageProduct> products{
        {QStringLiteral("Fenzic"),
         pageFactories<Fenzic_PhonebookSetting, Fenzic_ScreenSetting, void, Fenzic_ScreensaverSetting,
                       Fenzic_MaintenanceSetting, Fenzic_TaskBarSetting, Fenzic_OtherSetting>(),
         formerNames(&Fenzic_phonebookConfigFile, &Fenzic_languageConfigFile, &Fenzic_taskbarConfigFile, true,
                     &Fenzic_fivewidgetorderConfigFile, true),
         QStringLiteral("Widget setting: items should not be duplicate, change will not effect, please "
                        "corrent it."),
         16, QSize(48, 48), true, true, false, "page_phonebook_default.xml"},
        // The account page is built (and saved) although no tab shows it.
        {QStringLiteral("Esquin"),
         pageFactories<Esquin_PhonebookSetting, Esquin_ScreenSetting, Esquin_AccountSetting,
                       Esquin_ScreensaverSetting, Esquin_MaintenanceSetting, Esquin_TaskBarSetting,
                       Esquin_OtherSetting>(),
         formerNames(&Esquin_phonebookConfigFile, &Esquin_languageConfigFile, &Esquin_taskbarConfigFile,
                     false, &Esquin_fivewidgetorderConfigFile, false),
         QStringLiteral("Widget Setting: items should not be duplicate, change will not effect, please "
                        "corrent it."),
         11, QSize(50, 50), true, true, false, "page_phonebook_default.xml"},
        // Account, screensaver and task bar pages are built without a tab;
        // the widget page has no dial-pad rows and keeps its IP box hidden,
        // the contacts page writes the extended format.
        {QStringLiteral("Halvic"),
         pageFactories<Halvic_PhonebookSetting, Halvic_ScreenSetting, Halvic_AccountSetting,
                       Halvic_ScreensaverSetting, Halvic_MaintenanceSetting, Halvic_TaskBarSetting,
                       Halvic_OtherSetting>(),
         formerNames(&Halvic_phonebookConfigFile, &Halvic_languageConfigFile, &Halvic_taskbarConfigFile,
                     false, &Halvic_fivewidgetorderConfigFile, false, false),
         QStringLiteral("Widget Setting: items should not be duplicate, change will not effect, please "
                        "corrent it."),
         1, QSize(52, 52), false, false, true, "page_phonebook_extended_default.xml"},
        delmorPages(),
    };
    return products;
}

using PageProductRow = const PageProduct*;
Q_DECLARE_METATYPE(PageProductRow)

// For initTestCase_data: every test function runs once per product.
inline void addPageProductRows()
{
    QTest::addColumn<PageProductRow>("productRow");
    for (const PageProduct& product : pageProducts())
        QTest::newRow(qPrintable(product.name)) << &product;
}

// Rows for the name an opened package gives a page's file: a bare name is
// taken (by the pages that take one), anything else never.
inline void addFormerNameRows()
{
    QTest::addColumn<QString>("former");
    QTest::addColumn<bool>("bare");
    QTest::newRow("bare name") << "named.xml" << true;
    QTest::newRow("outside the tree") << "../../named.xml" << false;
    QTest::newRow("absolute") << "/tmp/named.xml" << false;
    QTest::newRow("a folder") << "sub/named.xml" << false;
}

// Every case starts in an empty working directory (the test's own
// temporary one), whatever the product before it left there.
inline bool clearWorkingDirectory()
{
    QDir current;
    for (const QFileInfo& entry :
         current.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                 : current.remove(entry.fileName());
        if (!removed)
            return false;
    }
    return true;
}

// The page under test: the row's product's page of one kind with its editor,
// built afresh for every case in a fresh working tree, with a prompt that
// answers for the user.
template <typename Editor> class ProductPage
{
public:
    const PageProduct* product = nullptr;
    PageKind kind;
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<Setting> setting;
    Editor* editor = nullptr;

    explicit ProductPage(PageKind pageKind) : kind(pageKind) {}

    // For init(): folders are made inside the working tree.
    void open(const QStringList& folders = {})
    {
        QFETCH_GLOBAL(PageProductRow, productRow);
        product = productRow;
        QVERIFY(clearWorkingDirectory());
        QVERIFY(QDir().mkpath(tmpDir));
        for (const QString& folder : folders)
            QVERIFY(QDir(tmpDir).mkpath(folder));
        if (!product->factories.value(int(kind)))
            QSKIP("the product has no such page on the shared editor");
        prompt.reset(new ScriptedPrompt);
        setting = product->make(kind);
        QVERIFY(setting);
        editor = setting->widget()->findChild<Editor*>();
        QVERIFY(editor);
        QCOMPARE(editor->metaObject()->className(),
                 product->className(pageKindInfo(kind).editor).constData());
    }
    // For cleanup().
    void close()
    {
        setting.reset();
        prompt.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (product)
            product->clearFormerNames();
    }
    // A second page of the same kind, as on opening the package elsewhere.
    std::unique_ptr<Setting> another() const { return product->make(kind); }
    static Editor* editorOf(Setting* page) { return page->widget()->findChild<Editor*>(); }
    template <typename T> T* child(const char* name) const
    {
        return editor->template findChild<T*>(QLatin1String(name));
    }
    QString path() const { return pagePath(kind); }

    // Gives the page's file the name an opened package would and rereads the
    // page, with ownFile in the page's own file and namedFile under the given
    // name (each when not empty). Returns the path the page must use now.
    QString rereadWithFormerName(const QString& former, bool bare, const QByteArray& ownFile = {},
                                 const QByteArray& namedFile = {})
    {
        const PageProduct::FormerName name = product->formerNames.value(kind);
        if (!name.name)
            return QString();
        if (!ownFile.isEmpty())
            writeFile(path(), ownFile);
        if (!namedFile.isEmpty() && bare)
            writeFile(tmpDir + QLatin1Char('/') + former, namedFile);
        *name.name = former;
        setting->readFormerConfigFile();
        return name.taken && bare ? tmpDir + QLatin1Char('/') + former : path();
    }
    // After rereadWithFormerName, for the pages that keep the path they read:
    // the page uses expected, a taken name is used once (the others stay for
    // whoever reads them), and saving writes nothing outside the tree.
    void checkFormerNameUse(const QString& expected, const QString& former, bool bare)
    {
        QCOMPARE(setting->filePath, expected);
        QCOMPARE(formerNameLeft(), !formerNameTaken());
        QVERIFY(setting->saveResult());
        QVERIFY(QFile::exists(expected));
        QVERIFY(nothingEscaped(former, bare));
    }
    // A save that fails leaves the page unsaved.
    void checkSaveFails()
    {
        QVERIFY(!setting->saveResult());
        QVERIFY(!setting->isSaved());
    }
    bool formerNameTaken() const { return product->formerNames.value(kind).taken; }
    bool formerNameLeft() const { return !product->formerNames.value(kind).name->isEmpty(); }
    // Nothing a package named outside the working tree was written.
    static bool nothingEscaped(const QString& former, bool bare)
    {
        return bare || (!QFileInfo::exists(tmpDir + QLatin1Char('/') + former) &&
                        (QDir::isRelativePath(former) || !QFileInfo::exists(former)));
    }
};
