// Taking another language is no edit, in every product: with the product
// just chosen, or its saved package opened, a switch to Chinese and back
// leaves every page saved, and Back To Top asks nothing.
#include "AppGlobals.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "Setting.h"
#include "TestMain.h"
#include "TopMenuManager.h"

#include <QLocale>
#include <QStandardPaths>

namespace {

// The titles of the listed pages that report edits.
QStringList unsavedPages(const InnerWidget* page)
{
    // An empty list means every listed page reports itself saved; the titles show which pages
    // fail.
    QStringList out;
    for (Setting* s : page->settings) {
        if (!s->isSaved())
            out << s->title;
    }
    return out;
}

} // namespace

class TestLanguageSwitchIsNoEdit : public QObject
{
    Q_OBJECT
    ScriptedPrompt* prompt = nullptr;

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
        // Undoes the en_US default each row sets, so later tests start from the system locale.
        QLocale::setDefault(QLocale::system());
        delete prompt;
    }

    void bothWaysLeavesEveryPageSaved_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("opened");
        // Two rows per product: one just chosen, one after its saved package is opened again.
        for (int id = 0; id < kProductCount; ++id) {
            QTest::addRow("%s chosen", kChooserProducts[id]) << id << false;
            QTest::addRow("%s opened", kChooserProducts[id]) << id << true;
        }
    }
    void bothWaysLeavesEveryPageSaved()
    {
        QFETCH(int, id);
        QFETCH(bool, opened);
        // Only opened rows save and reopen a package, so only they need 7z.
        if (opened && QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("7z is not installed");
        // Each row starts in English, so the switch to zh_CN is a real change.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        if (opened) {
            // Removing the old package first lets the save write without asking to replace it.
            QFile::remove(currentCustName);
            QVERIFY(window->save());
            prompt->fileNames.enqueue(QDir::current().absoluteFilePath(currentCustName));
            window->openFile();
        }
        InnerWidget* page = window->topMenuManager->innerWidget;
        // Checked before any switch, so an edit found later comes from the language change alone.
        QCOMPARE(unsavedPages(page), QStringList());
        QVERIFY(page->allSaved());
        // Dropping the prompts from opening leaves only what Back To Top asks.
        prompt->clear();

        for (const char* code : {"zh_CN", "en"}) {
            QVERIFY(chooseLanguage(window.data(), QLatin1String(code)));
            QCOMPARE(unsavedPages(page), QStringList());
            QVERIFY(page->allSaved());
        }
        // An unsaved page would make Back To Top ask a question; none asked and the page left
        // shows nothing counts as edited.
        window->onAction(window->backToTopAct);
        QCOMPARE(prompt->texts(QStringLiteral("question")), QStringList());
        QVERIFY(window->centralWidget() != page);
    }
};

VC_TEST_MAIN(TestLanguageSwitchIsNoEdit)
#include "tst_LanguageSwitchIsNoEdit.moc"
