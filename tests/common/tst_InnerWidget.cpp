#include "AppGlobals.h"
#include "FolderOps.h"
#include "InnerWidget.h"
#include "SaveProblem.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTabWidget>
#include <memory>

namespace {

// A page that records what it was asked and answers as told.
class ScriptedSetting : public Setting
{
public:
    explicit ScriptedSetting(const QString& pageTitle) : Setting(QString(), pageTitle) {}
    void createWidget() override
    {
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    void readFormerConfigFile() override {}
    void setFormerValues() override { ++restoreCalls; }
    bool saveResult() override
    {
        ++saveCalls;
        if (!problem.isEmpty())
            SaveProblem::report(problem);
        // As the real pages do: saved as soon as the file is written.
        if (writes)
            saved = true;
        return writes;
    }
    bool isSaved() override
    {
        ++savedCalls;
        return saved;
    }

    bool writes = true;
    bool saved = true;
    QString problem; // the file the page reports when it writes
    int saveCalls = 0;
    int savedCalls = 0;
    int restoreCalls = 0;
};

class ThreePages : public InnerWidget
{
public:
    void createSettings() override
    {
        for (const char* title : {"Menu", "Language", "Account"}) {
            pages << new ScriptedSetting(QLatin1String(title));
            settings << pages.last();
        }
    }
    QList<ScriptedSetting*> pages;
};

// The same pages after a tab of the product's own, titled as a translation
// may title it.
class OwnFirstTab : public ThreePages
{
public:
    void createSettings() override
    {
        tabWidget->addTab(new QWidget, QStringLiteral("Konfiguration"));
        ThreePages::createSettings();
    }
};

// A page that writes its file in the working tree and a folder beside it,
// and then may refuse, as a page does that finds a fault half-way.
class HalfWritingSetting : public Setting
{
public:
    HalfWritingSetting() : Setting(tmpDir + QStringLiteral("/taskbar_config.xml"), QStringLiteral("Task Bar"))
    {
    }
    void createWidget() override
    {
        if (!settingWidget)
            settingWidget = new QWidget;
    }
    void readFormerConfigFile() override {}
    void setFormerValues() override {}
    bool saveResult() override
    {
        writeFile(filePath, content);
        writeFile(tmpDir + QStringLiteral("/taskbar/") + content, content);
        if (refuses) {
            SaveProblem::refuse(QStringLiteral("two items alike"));
            return false;
        }
        saved = true;
        return true;
    }
    bool isSaved() override { return saved; }

    QByteArray content = "defaults";
    bool refuses = false;
    bool saved = true;
};

// A menu page that is always on, and the page above that a flag switches.
class SwitchedPage : public InnerWidget
{
public:
    void createSettings() override
    {
        settings << new ScriptedSetting(QStringLiteral("Menu")) << (taskBar = new HalfWritingSetting);
        addPageSwitches(&flags, {{taskBar, 0x04}});
    }
    unsigned char flags = 0xFF;
    HalfWritingSetting* taskBar = nullptr;
};

QStringList& debugLines()
{
    static QStringList lines;
    return lines;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        debugLines() << text;
}

} // namespace

class TestInnerWidget : public QObject
{
    Q_OBJECT
private slots:
    void saveAllAsksEveryPage_data()
    {
        QTest::addColumn<QList<bool>>("writes");
        QTest::addColumn<bool>("result");
        QTest::newRow("all write") << QList<bool>{true, true, true} << true;
        QTest::newRow("first fails") << QList<bool>{false, true, true} << false;
        QTest::newRow("middle fails") << QList<bool>{true, false, true} << false;
        QTest::newRow("all fail") << QList<bool>{false, false, false} << false;
    }
    void saveAllAsksEveryPage()
    {
        QFETCH(QList<bool>, writes);
        QFETCH(bool, result);
        ThreePages page;
        page.init();
        QCOMPARE(page.tabWidget->count(), 3);
        for (int i = 0; i < 3; ++i)
            page.pages[i]->writes = writes[i];
        QCOMPARE(page.saveAll(), result);
        for (ScriptedSetting* s : qAsConst(page.pages))
            QCOMPARE(s->saveCalls, 1);
    }

    void allSavedNamesFirstUnsavedPage_data()
    {
        QTest::addColumn<QList<bool>>("saved");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("asked");
        QTest::newRow("all saved") << QList<bool>{true, true, true} << true << QStringList() << 3;
        QTest::newRow("two unsaved") << QList<bool>{true, false, false} << false
                                     << QStringList{QStringLiteral("\"Language No Saved!\"")} << 2;
        QTest::newRow("first unsaved") << QList<bool>{false, true, true} << false
                                       << QStringList{QStringLiteral("\"Menu No Saved!\"")} << 1;
    }
    void allSavedNamesFirstUnsavedPage()
    {
        QFETCH(QList<bool>, saved);
        QFETCH(bool, result);
        QFETCH(QStringList, lines);
        QFETCH(int, asked);
        ThreePages page;
        page.init();
        for (int i = 0; i < 3; ++i)
            page.pages[i]->saved = saved[i];
        debugLines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        const bool all = page.allSaved();
        qInstallMessageHandler(previous);
        QCOMPARE(all, result);
        QCOMPARE(debugLines(), lines);
        int calls = 0;
        for (ScriptedSetting* s : qAsConst(page.pages))
            calls += s->savedCalls;
        QCOMPARE(calls, asked);
    }

    void emptyPageIsSaved()
    {
        class NoPages : public InnerWidget
        {
        public:
            void createSettings() override {}
        } page;
        page.init();
        QVERIFY(page.allSaved());
        QVERIFY(page.saveAll());
    }

    // A page marks itself saved as it writes its file, but its edits are
    // saved only once a cust file holds them: until packageWritten() or an
    // opened package, the page still counts as unsaved. The defaults written
    // right after init() are no edit.
    void writtenEditsCountUntilThePackageIsWritten_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QString>("then"); // "package", "open", "undo" or nothing
        QTest::addColumn<bool>("allSaved");
        QTest::newRow("edited, written") << true << true << QString() << false;
        QTest::newRow("edited, write refused") << true << false << QString() << false;
        QTest::newRow("edited, written, undo") << true << true << "undo" << false;
        QTest::newRow("edited, written, package") << true << true << "package" << true;
        QTest::newRow("edited, written, opened") << true << true << "open" << true;
        QTest::newRow("unedited, written") << false << true << QString() << true;
        QTest::newRow("unedited, write refused") << false << false << QString() << true;
    }
    void writtenEditsCountUntilThePackageIsWritten()
    {
        QFETCH(bool, edited);
        QFETCH(bool, writes);
        QFETCH(QString, then);
        QFETCH(bool, allSaved);
        ThreePages page;
        page.init();
        // The first write after init() lays down the starting point.
        page.pages[1]->saved = false;
        QVERIFY(page.saveAll());
        QVERIFY(page.allSaved());
        page.pages[1]->saved = !edited;
        page.pages[1]->writes = writes;
        QCOMPARE(page.saveAll(), writes);
        if (then == QLatin1String("package"))
            page.packageWritten();
        else if (then == QLatin1String("open"))
            page.openAll();
        else if (then == QLatin1String("undo"))
            page.pages[1]->saved = true;
        QCOMPARE(page.allSaved(), allSaved);
        // A later save that reaches a cust file settles it.
        page.pages[1]->writes = true;
        QVERIFY(page.saveAll());
        page.packageWritten();
        QVERIFY(page.allSaved());
    }

    // The pages that refused, named as their tabs show them now, each with
    // the file it reported or else its own; the next save starts afresh.
    void saveFailuresNameThePageAndTheFile()
    {
        OwnFirstTab page;
        page.init();
        page.tabWidget->setTabText(2, QStringLiteral("Language&&keyboard"));
        page.pages[0]->writes = false;
        page.pages[0]->problem = QStringLiteral("/home/u/pics");
        page.pages[1]->writes = false;
        page.pages[1]->filePath = QStringLiteral("tmp/language_config.xml");
        page.pages[2]->problem = QStringLiteral("/reported/by/a/page/that/wrote");
        QVERIFY(!page.saveAll());
        const QList<InnerWidget::SaveFailure> failures = page.saveFailures();
        QCOMPARE(failures.size(), 2);
        QCOMPARE(failures[0].page, QStringLiteral("Menu"));
        QCOMPARE(failures[0].file, QStringLiteral("/home/u/pics"));
        QCOMPARE(failures[1].page, QStringLiteral("Language&keyboard"));
        QCOMPARE(failures[1].file, QStringLiteral("tmp/language_config.xml"));
        for (ScriptedSetting* s : qAsConst(page.pages))
            s->writes = true;
        QVERIFY(page.saveAll());
        QVERIFY(page.saveFailures().isEmpty());
    }

    // A switched-off page is written like the others. When it refuses, the
    // save goes on with the page's files as the last package left them (a
    // copy of the tree is kept at each save), the page is named with its
    // reason and stays unsaved until it is written, undone or a package is
    // opened. Switched on, or without a kept copy to put back from, its
    // refusal stops the save.
    void switchedOffRefusalKeepsTheLastPackage_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("then"); // "write", "undo" or "open"
        QTest::newRow("off, then written") << false << true << "write";
        QTest::newRow("off, then undone") << false << true << "undo";
        QTest::newRow("off, then opened") << false << true << "open";
        QTest::newRow("on") << true << true << "write";
        QTest::newRow("off, no copy kept") << false << false << "write";
    }
    void switchedOffRefusalKeepsTheLastPackage()
    {
        QFETCH(bool, on);
        QFETCH(bool, kept);
        QFETCH(QString, then);
        removeDir(tmpDir);
        removeDir(tmpSavedDir);
        QVERIFY(QDir().mkpath(tmpDir));
        SwitchedPage page;
        page.init();
        QVERIFY(page.saveAll());
        page.packageWritten();
        const QString file = page.taskBar->filePath;
        QCOMPARE(readFile(file), QByteArray("defaults"));

        page.taskBar->content = "edited";
        page.taskBar->saved = false;
        page.taskBar->refuses = true;
        if (!on)
            page.flags = 0xFB;
        if (kept)
            QVERIFY(page.keepLastPackage());
        const bool goesOn = !on && kept;
        QCOMPARE(page.saveAll(), goesOn);
        const QList<InnerWidget::SaveFailure> told = goesOn ? page.unwrittenPages() : page.saveFailures();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().page, QStringLiteral("Task Bar"));
        QCOMPARE(told.first().reason, QStringLiteral("two items alike"));
        QCOMPARE((goesOn ? page.saveFailures() : page.unwrittenPages()).size(), 0);
        QVERIFY(!page.allSaved());
        if (!goesOn)
            return;
        // Nothing of the refused write is left.
        QCOMPARE(readFile(file), QByteArray("defaults"));
        QVERIFY(QFileInfo::exists(tmpDir + QStringLiteral("/taskbar/defaults")));
        QVERIFY(!QFileInfo::exists(tmpDir + QStringLiteral("/taskbar/edited")));
        page.packageWritten();
        page.taskBar->saved = true; // the page's own mark says nothing of it
        QVERIFY(!page.allSaved());

        if (then == QLatin1String("write")) {
            page.taskBar->refuses = false;
            QVERIFY(page.saveAll());
            QVERIFY(page.unwrittenPages().isEmpty());
            QCOMPARE(readFile(file), QByteArray("edited"));
            page.packageWritten();
        } else if (then == QLatin1String("undo")) {
            page.tabWidget->setCurrentWidget(page.taskBar->settingWidget);
            page.restoreCurrent();
        } else {
            page.openAll();
        }
        QVERIFY(page.allSaved());
    }

    // Undo after a save that wrote no package puts the page's files back from
    // the last package's own file; when that cannot be read, the page shows
    // what the save wrote, stays unsaved, and the user is told.
    // A kept copy that is no longer what was kept (another package's file
    // in its place) is never put back either.
    void undoFromAnUnreadablePackageSaysSo_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a package") << false << QString();
        QTest::newRow("the kept copy changed")
            << true << QStringLiteral("has changed since it was written or opened");
    }
    void undoFromAnUnreadablePackageSaysSo()
    {
        QFETCH(bool, changed);
        QFETCH(QString, why);
        removeDir(tmpDir);
        removeDir(tmpSavedDir);
        QVERIFY(QDir().mkpath(tmpDir));
        SwitchedPage page;
        page.init();
        QVERIFY(page.saveAll());
        page.packageWritten();
        writeFile(QStringLiteral("last.cust"), "no package at all");
        QVERIFY(page.takeLastPackage(QStringLiteral("last.cust")));
        if (changed) {
            QDirIterator kept(tmpSavedDir, {QStringLiteral("package")}, QDir::Files,
                              QDirIterator::Subdirectories);
            QVERIFY(kept.hasNext());
            writeFile(kept.next(), "another package");
        }
        page.taskBar->content = "edited";
        page.taskBar->saved = false;
        QVERIFY(page.keepLastPackage());
        QVERIFY(page.saveAll()); // no cust file comes of it

        ScriptedPrompt prompt;
        page.tabWidget->setCurrentWidget(page.taskBar->settingWidget);
        page.restoreCurrent();
        const QStringList boxes = prompt.texts(QStringLiteral("warning"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("\"Task Bar\" could not be taken back")),
                 qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(why), qPrintable(boxes.first()));
        QCOMPARE(readFile(page.taskBar->filePath), QByteArray("edited"));
        QVERIFY(!page.allSaved());
    }

    // Undo reaches the page of the current tab, whatever tab 0 is called.
    void restoreCurrentFindsThePageOfTheTab_data()
    {
        QTest::addColumn<bool>("ownTab");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page"); // -1: none
        QTest::newRow("pages only") << false << 1 << 1;
        QTest::newRow("own tab first") << true << 3 << 2;
        QTest::newRow("the own tab") << true << 0 << -1;
    }

    void restoreCurrentFindsThePageOfTheTab()
    {
        QFETCH(bool, ownTab);
        QFETCH(int, tab);
        QFETCH(int, page);
        std::unique_ptr<ThreePages> widget(ownTab ? new OwnFirstTab : new ThreePages);
        widget->init();
        widget->tabWidget->setCurrentIndex(tab);
        widget->restoreCurrent();
        for (int i = 0; i < widget->pages.size(); ++i)
            QCOMPARE(widget->pages.at(i)->restoreCalls, i == page ? 1 : 0);
    }
};

VC_TEST_MAIN(TestInnerWidget)
#include "tst_InnerWidget.moc"
