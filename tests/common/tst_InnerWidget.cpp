#include "InnerWidget.h"
#include "Setting.h"
#include "TestMain.h"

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
        return writes;
    }
    bool isSaved() override
    {
        ++savedCalls;
        return saved;
    }

    bool writes = true;
    bool saved = true;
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
