// The pages a product's "Config Setting" tab switches off, driven through the
// main window with the real archiver: a switched-off page keeps what it holds
// and travels in the package, which names it nowhere in its table of
// contents, so that a second start that opens the package and switches it on
// again shows it as saved; what its own check refuses does not stop the save,
// which ships the page's files as the last package had them, names the page
// and why in its success box, and leaves the page unsaved. A page that is on
// and refuses gives one message, naming what it refused.
#include "AppGlobals.h"
#include "Archiver.h"
#include "ConfigTabData.h"
#include "ConfigTabWidget.h"
#include "CorvadModule.h"
#include "CustPackage.h"
#include "Gorvid_ConfigFlags.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductEdits.h"
#include "ScreensaverPage.h"
#include "ScreensaverWidget.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "ShippedConfig.h"
#include "ShownValues.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString kMenuTab = QStringLiteral("App Setting");
const QString kSaveError = QStringLiteral("Current system configure exist error, cust file creation failed.");
const QString kUnwritten =
    QStringLiteral("The edits of these pages, which are switched off, were not written; the "
                   "package holds them as they were last saved or opened:");
const QString kTaskBarDuplicate = QStringLiteral(
    "Taskbar Setting: items should not be duplicate, change will not effect, please corrent it.");
const QString kFolderLimit = QStringLiteral("Error : User-defined Folder size limit is 5M!");

// The products with a Config Setting tab, as productRuns() names them.
const char* const kSwitchingProducts[] = {"halvic", "gorvid", "esquin", "fenzic", "corvad"};

template <typename T> T* child(QWidget* page, const char* name = nullptr)
{
    return name ? page->findChild<T*>(QLatin1String(name)) : page->findChild<T*>();
}

// A folder holding a file of noise, which does not compress, of about bytes.
// A picture the screen saver takes, of exactly bytes bytes.
void makePictureFolder(const QString& folder, qint64 bytes)
{
    QDir().mkpath(folder);
    QVERIFY(writePictureOfSize(folder + QStringLiteral("/picture.png"), bytes));
}

// A menu tab's entries with all their values; the panel shows the current
// entry, which an Open chooses anew. A menu that does not name its hidden
// entries cannot keep where they stood: they are listed apart.
QStringList menuRows(const QStringList& lines, bool namesHiddenEntries)
{
    const QStringList rows = lines.filter(QStringLiteral("TreeWidget "));
    if (namesHiddenEntries)
        return rows;
    QStringList kept;
    QStringList hidden;
    for (const QString& line : rows)
        (line.contains(QLatin1String("TreeWidget [ ]")) ? hidden : kept) << line;
    hidden.sort();
    return kept + hidden;
}

} // namespace

class TestSwitchedOffPages : public QObject
{
    Q_OBJECT
    ScriptedPrompt* prompt = nullptr;
    MainWindow* window = nullptr;

    InnerWidget* page() const { return window->topMenuManager->innerWidget; }

    void startWindow()
    {
        window = new MainWindow;
        window->show();
    }
    void closeWindow()
    {
        prompt->answers.enqueue(QMessageBox::Discard);
        delete window;
        window = nullptr;
    }
    void choose(int id)
    {
        QVERIFY(QMetaObject::invokeMethod(window->topMenuManager, "onSelectButtonClicked", Q_ARG(int, id)));
        QVERIFY(page());
        QCOMPARE(window->centralWidget(), page());
    }
    void open(const QString& cust)
    {
        prompt->clear();
        prompt->fileNames.enqueue(QDir(cust).absolutePath());
        window->openFile();
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList());
    }
    QString cust() const { return currentCustName; }
    ConfigTabWidget* configTab() const
    {
        return qobject_cast<ConfigTabWidget*>(page()->tabWidget->widget(0));
    }
    // The Config Setting box of the page group mask.
    QCheckBox* configBox(int mask) const
    {
        ConfigTabWidget* config = configTab();
        for (int row = 0; config && row < config->data().rows.size(); ++row) {
            if (config->data().rows.at(row).mask == mask && !config->data().rows.at(row).hidden)
                return config->box(row);
        }
        return nullptr;
    }
    // Clicks every shown box of the Config Setting tab that is not yet
    // checked (on) or unchecked (off).
    void clickAllBoxes(bool on)
    {
        ConfigTabWidget* config = configTab();
        QVERIFY(config);
        for (int row = 0; row < config->data().rows.size(); ++row) {
            QCheckBox* box = config->box(row);
            if (!config->data().rows.at(row).hidden && box->isChecked() != on)
                box->click();
        }
    }
    QList<Setting*> disabledPages() const
    {
        QList<Setting*> out;
        for (Setting* s : qAsConst(page()->settings)) {
            if (!page()->tabWidget->isTabEnabled(page()->tabWidget->indexOf(s->settingWidget)))
                out << s;
        }
        return out;
    }
    static QStringList titles(const QList<Setting*>& pages)
    {
        QStringList out;
        for (const Setting* s : pages)
            out << s->title;
        return out;
    }
    // The saved package unpacked anew; its path.
    QString unpacked()
    {
        const QString folder = QDir(QStringLiteral("unpacked")).absolutePath();
        QDir(folder).removeRecursively();
        if (CustPackage::unpack(cust(), folder).status != CustPackage::UnpackStatus::Ok)
            return QString();
        return folder;
    }
    // The files of pages that the package's table of contents names:
    // settings_config.xml and the menu's entries (the Contacts entry's
    // config-file).
    QStringList namedIn(const QString& folder, const QList<Setting*>& pages)
    {
        const QByteArray index = readFile(folder + QStringLiteral("/settings_config.xml")) +
                                 readFile(folder + QStringLiteral("/menu.xml"));
        QStringList out;
        for (Setting* s : pages) {
            const QString name = QFileInfo(s->filePath).fileName();
            if (index.contains(">" + name.toUtf8() + "<"))
                out << name;
        }
        return out;
    }
    // Back To Top asks before leaving; the answer keeps the page.
    bool backToTopAsks()
    {
        prompt->clear();
        prompt->answers.enqueue(QMessageBox::Cancel);
        window->onAction(window->backToTopAct);
        prompt->answers.clear();
        return prompt->texts(QStringLiteral("question")).size() == 1 && window->centralWidget() == page();
    }
    void chooseMissingLanguageFile(const QString& missing)
    {
        auto* language = child<QComboBox>(page(), "languageComboBox");
        child<QCheckBox>(page(), "enableLanguageCheckBox")->setChecked(true);
        language->setCurrentIndex(language->count() - 1);
        prompt->fileNames << missing;
        child<QPushButton>(page(), "customLanButton")->click();
        QCOMPARE(child<QLineEdit>(page(), "customLanLineEdit")->text(), missing);
    }
    void chooseScreensaverFolder(const QString& folder)
    {
        prompt->fileNames << folder;
        if (auto* saver = child<ScreensaverWidget>(page())) {
            saver->screenSaverComboBox->setCurrentIndex(3);
            saver->browseButton->click();
        } else {
            auto* shared = child<ScreensaverPage>(page());
            child<QComboBox>(shared, "screensaverComboBox")->setCurrentIndex(1);
            child<QPushButton>(shared, "browseButton")->click();
        }
        QVERIFY(prompt->fileNames.isEmpty());
    }
    // Gives the page a refusal of the kind named; the reason the save's
    // message gives for it.
    QString makeRefusal(const QString& kind)
    {
        const QString user = QDir(QStringLiteral("user")).absolutePath();
        if (kind == QLatin1String("missing language file")) {
            chooseMissingLanguageFile(user + QStringLiteral("/mine.txt"));
            return user + QStringLiteral("/mine.txt does not exist");
        }
        if (kind == QLatin1String("task bar duplicate")) {
            child<QComboBox>(page(), "taskComboBox1")
                ->setCurrentIndex(child<QComboBox>(page(), "taskComboBox0")->currentIndex());
            return kTaskBarDuplicate;
        }
        if (kind == QLatin1String("widget order duplicate")) {
            child<QComboBox>(page(), "orderBox1")
                ->setCurrentIndex(child<QComboBox>(page(), "orderBox0")->currentIndex());
            return QString(); // each product words its own
        }
        if (kind == QLatin1String("folder grown past the limit")) {
            makePictureFolder(QStringLiteral("user/pics"), 1000);
            chooseScreensaverFolder(user + QStringLiteral("/pics"));
            makePictureFolder(QStringLiteral("user/pics"), 5300000);
            return kFolderLimit;
        }
        if (kind == QLatin1String("folder that is a link")) {
            // The page writes its file before it finds the folder cannot be
            // copied: what it wrote must not ship.
            // Browse takes no link: the chosen folder becomes one afterwards.
            const QString pics = user + QStringLiteral("/pics");
            makePictureFolder(QStringLiteral("user/pics"), 1000);
            chooseScreensaverFolder(pics);
            if (!QDir().rename(pics, user + QStringLiteral("/real")) ||
                !QFile::link(user + QStringLiteral("/real"), pics))
                return QStringLiteral("(no link)");
            return QStringLiteral(
                       "The folder \"%1\" cannot be used for the pictures: it is no folder that can "
                       "be read.")
                .arg(pics);
        }
        return QStringLiteral("(unknown kind)");
    }

private slots:
    void initTestCase() { needArchiverAndShippedConfig(); }
    void init()
    {
        setArchiverProgram(QString());
        for (const char* folder : {"tmp", "tmp_backup", "user", "unpacked"})
            QDir(QLatin1String(folder)).removeRecursively();
        for (const QString& old : QDir().entryList({QStringLiteral("*cust")}, QDir::Files))
            QFile::remove(old);
        prompt = new ScriptedPrompt;
        startWindow();
    }
    void cleanup()
    {
        if (window)
            closeWindow();
        delete prompt;
        prompt = nullptr;
    }

    // Every page edited, then every box of the Config Setting tab cleared:
    // the package carries the pages, and a second start that opens it and
    // switches them on again shows them as they were.
    void switchedOffPagesComeBackAsSaved_data()
    {
        QTest::addColumn<QString>("product");
        for (const char* product : kSwitchingProducts)
            QTest::newRow(product) << QString::fromLatin1(product);
    }
    void switchedOffPagesComeBackAsSaved()
    {
        QFETCH(QString, product);
        const ProductRun& run = productRun(product);
        choose(run.chooserId);
        for (const TabEdit& edit : run.edits) {
            applyEdit(*page(), *prompt, edit);
            if (QTest::currentTestFailed())
                return;
        }
        QMap<QString, QStringList> shown = shownTabs(*page());
        clickAllBoxes(false);
        const QList<Setting*> switched = disabledPages();
        const QStringList switchedTitles = titles(switched);
        QVERIFY(switched.size() >= 3);
        prompt->clear();
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        QVERIFY(page()->allSaved());

        // Carried, and named nowhere.
        QString folder = unpacked();
        QVERIFY(!folder.isEmpty());
        for (Setting* s : switched) {
            const QString name = QFileInfo(s->filePath).fileName();
            QVERIFY2(readFile(folder + QLatin1Char('/') + name) == readFile(s->filePath), qPrintable(name));
        }
        QCOMPARE(namedIn(folder, switched), QStringList());

        closeWindow();
        startWindow();
        choose(run.chooserId);
        open(cust());
        QVERIFY(page()->allSaved());
        QCOMPARE(titles(disabledPages()), switchedTitles);
        const QList<Setting*> reopenedPages = disabledPages();
        clickAllBoxes(true);
        QCOMPARE(disabledPages(), QList<Setting*>());

        QMap<QString, QStringList> reopened = shownTabs(*page());
        QCOMPARE(reopened.keys(), shown.keys());
        for (auto* tabs : {&shown, &reopened})
            (*tabs)[kMenuTab] = menuRows(tabs->value(kMenuTab), run.namesHiddenEntries);
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(reopened.value(it.key()), it.value());

        // Switched on, the table of contents names them again.
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        folder = unpacked();
        QVERIFY(!namedIn(folder, reopenedPages).isEmpty());
    }

    // A switched-off page whose own check refuses what it holds does not
    // stop the save: the package ships the page's files as the last save
    // wrote them, the success box names the page and why, and the page
    // stays unsaved. Switched on again, it stops the save again.
    void refusingSwitchedOffPageKeepsItsLastFiles_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("file"); // the page's file in the working tree
        QTest::newRow("Halvic language") << 0 << int(PageGroupFlag::Language) << "Language&keybord"
                                         << "missing language file"
                                         << "language_config.xml";
        QTest::newRow("Halvic widget order") << 0 << int(PageGroupFlag::Other) << "Widget Setting"
                                             << "widget order duplicate"
                                             << "fivewidgetorder_config.xml";
        QTest::newRow("Gorvid system") << 1 << int(Gorvid::PageFlag::System) << "System Setting"
                                       << "missing language file"
                                       << "system_config.xml";
        QTest::newRow("Esquin task bar") << 2 << int(PageGroupFlag::Taskbar) << "TaskBar Setting"
                                         << "task bar duplicate"
                                         << "taskbar_config.xml";
        QTest::newRow("Fenzic screen saver") << 3 << int(PageGroupFlag::ScreenSaver) << "Screensaver Setting"
                                             << "folder that is a link"
                                             << "screensaver_config.xml";
        QTest::newRow("Corvad screen saver") << 5 << int(Corvad::Group::Screensaver) << "Screensaver Setting"
                                             << "folder grown past the limit"
                                             << "screensaver_config.xml";
    }
    void refusingSwitchedOffPageKeepsItsLastFiles()
    {
        QFETCH(int, id);
        QFETCH(int, mask);
        QFETCH(QString, pageName);
        QFETCH(QString, refusal);
        QFETCH(QString, file);
        choose(id);
        QVERIFY(window->save());
        Setting* refusing = nullptr;
        for (Setting* s : qAsConst(page()->settings)) {
            if (page()->tabWidget->tabText(page()->tabWidget->indexOf(s->settingWidget)).replace("&&", "&") ==
                pageName)
                refusing = s;
        }
        QVERIFY(refusing);
        const QByteArray lastWritten = readFile(tmpDir + QLatin1Char('/') + file);
        QVERIFY(!lastWritten.isEmpty());
        const QStringList treeBefore = QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QString reason = makeRefusal(refusal);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!refusing->isSaved());
        QCheckBox* box = configBox(mask);
        QVERIFY(box);
        box->click();
        QCOMPARE(disabledPages(), QList<Setting*>{refusing});
        prompt->clear();
        QVERIFY2(window->save(), qPrintable(prompt->lastText()));
        QCOMPARE(prompt->texts(QStringLiteral("warning")), QStringList());
        const QStringList said = prompt->texts(QStringLiteral("information"));
        QCOMPARE(said.size(), 1);
        const QStringList lines = said.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1), kUnwritten);
        const QString named = QStringLiteral("Page \"%1\": ").arg(pageName);
        QVERIFY2(lines.at(2).startsWith(named), qPrintable(lines.at(2)));
        if (!reason.isEmpty())
            QCOMPARE(lines.at(2), named + reason);
        else
            reason = lines.at(2).mid(named.size()); // the product's own duplicate warning

        // What the last save wrote ships, and nothing of the refused write.
        const QString folder = unpacked();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(readFile(folder + QLatin1Char('/') + file), lastWritten);
        QCOMPARE(QDir(tmpDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), treeBefore);
        QVERIFY(!page()->allSaved());
        QVERIFY(backToTopAsks());

        // On again, the refusal stops the save, told once.
        box->click();
        prompt->clear();
        QVERIFY(!window->save());
        QCOMPARE(prompt->shown.size(), 1);
        QCOMPARE(prompt->texts(QStringLiteral("warning")),
                 QStringList{kSaveError + QLatin1Char('\n') + named + reason});
    }

    // A page that is on and refuses: one message, naming what it refused.
    // Esquin's task bar after a package saved with it switched off, as a
    // user met it; the other pages that word their own refusals.
    void refusalGivesOneMessage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Esquin task bar, reopened") << 2 << "TaskBar Setting"
                                                   << "task bar duplicate";
        QTest::newRow("Fenzic task bar") << 3 << "TaskBar Setting"
                                         << "task bar duplicate";
        QTest::newRow("Fenzic widget order") << 3 << "Widget Setting"
                                             << "widget order duplicate";
        QTest::newRow("Delmor widget order") << 4 << "Other Setting"
                                             << "widget order duplicate";
        QTest::newRow("Esquin screen saver") << 2 << "Screensaver Setting"
                                             << "folder grown past the limit";
        QTest::newRow("Corvad screen saver") << 5 << "Screensaver Setting"
                                             << "folder grown past the limit";
    }
    void refusalGivesOneMessage()
    {
        QFETCH(int, id);
        QFETCH(QString, pageName);
        QFETCH(QString, refusal);
        choose(id);
        if (QByteArray(QTest::currentDataTag()).contains("reopened")) {
            QCheckBox* box = configBox(PageGroupFlag::Taskbar);
            QVERIFY(box);
            box->click();
            QVERIFY(window->save());
            closeWindow();
            startWindow();
            choose(id);
            open(cust());
            box = configBox(PageGroupFlag::Taskbar);
            QVERIFY(!box->isChecked());
            box->click();
        }
        const QString reason = makeRefusal(refusal);
        if (QTest::currentTestFailed())
            return;
        prompt->clear();
        window->onAction(window->saveAct);
        QCOMPARE(prompt->shown.size(), 1);
        QCOMPARE(prompt->shown.first().kind, QStringLiteral("warning"));
        const QString text = prompt->shown.first().text;
        const QString named = kSaveError + QStringLiteral("\nPage \"%1\": ").arg(pageName);
        QVERIFY2(text.startsWith(named), qPrintable(text));
        if (!reason.isEmpty())
            QCOMPARE(text, named + reason);
        else
            QVERIFY2(text.contains(QLatin1String("should not be duplicate")), qPrintable(text));
        QVERIFY(!page()->allSaved());
    }
};

VC_TEST_MAIN(TestSwitchedOffPages)
#include "tst_SwitchedOffPages.moc"
