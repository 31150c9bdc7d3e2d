/*
 * Opens each product's window under English and Chinese and checks that no text or widget is cut:
 * on every tab at the window's fixed size, in the tab bar's titles, and in three crowded states
 * (Halvic's contacts mode rows, Halvic's palette pages, Gorvid's list after a keyboard import).
 * Each test sets the default locale before the window opens, and cleanup restores the system
 * locale so one row's language does not carry into the next. Every test logs all its cut lines as
 * warnings before its one verify, so a failing row reports each cut text, not only the first.
 */
#include "EveryTab.h"
#include "Gorvid_SystemWidget.h"
#include "InnerWidget.h"
#include "MainWindow.h"
#include "MenuEditor.h"
#include "PaletteBenchBar.h"
#include "PaletteWidget.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WidgetTexts.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

class TestProductPagesFit : public QObject
{
    Q_OBJECT
private:
    // Made in init and deleted in cleanup, so each row gets a fresh one.
    ScriptedPrompt* prompt = nullptr;

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
        // Without this reset a zh_CN row would leave the following tests and rows starting in
        // Chinese.
        QLocale::setDefault(QLocale::system());
        delete prompt;
    }

    // At the window's one size, every tab of every product shows its words
    // whole, in each language.
    void everyTabShowsItsTextsWhole_data() { productLanguageRows(); }
    void everyTabShowsItsTextsWhole()
    {
        QFETCH(int, id);
        QFETCH(QString, locale);
        // Set before the window is created, so the window opens in this row's language.
        QLocale::setDefault(QLocale(locale));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        // The texts are judged at this one size, so the test fails first if the window opens at
        // any other.
        QCOMPARE(window->size(), QSize(850, 630));
        // The lambda runs cutTexts over the whole window; overEveryTab is given the tab widget so
        // that tabs other than the current one are covered.
        QStringList cut = overEveryTab(window->topMenuManager->innerWidget->tabWidget, window.data(),
                                       [&window] { return cutTexts(window.data()); });
        // A menu editor's tree and panel stand side by side, never over each
        // other: the editor's layout gets at least its least size.
        for (const MenuEditor* editor : window->findChildren<MenuEditor*>()) {
            // totalMinimumSize counts the layout's margins and spacing; an editor short in either
            // direction is reported, e.g. a need of 400x300 in a 380x320 editor fails on width.
            const QSize least = editor->layout()->totalMinimumSize();
            if (least.width() > editor->width() || least.height() > editor->height())
                cut << QStringLiteral("menu editor: needs %1x%2, has %3x%4")
                           .arg(least.width())
                           .arg(least.height())
                           .arg(editor->width())
                           .arg(editor->height());
        }
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts or widgets cut").arg(cut.size())));
    }

    // Titles wider than the bar hide behind its scroll arrows.
    void tabTitlesFitTheBar_data() { productLanguageRows(); }
    void tabTitlesFitTheBar()
    {
        QFETCH(int, id);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        const QTabBar* bar = window->topMenuManager->innerWidget->tabWidget->tabBar();
        // The hint is the width all titles need; if it exceeds the bar's width the bar falls back
        // to scroll arrows, e.g. a hint of 900 in an 820-pixel bar fails with "900 of 820 pixels".
        QVERIFY2(
            bar->sizeHint().width() <= bar->width(),
            qPrintable(QStringLiteral("%1 of %2 pixels").arg(bar->sizeHint().width()).arg(bar->width())));
    }

    // Halvic's contacts page shows a mode row under each of its four
    // "yes" boxes once it is checked: all of them fit at once.
    void halvicContactsModeRowsFit_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }
    void halvicContactsModeRowsFit()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Chooser id 0 is Halvic; tab index 2 is taken to be its contacts page.
        QScopedPointer<MainWindow> window(openProductWindow(0));
        QVERIFY(window);
        QTabWidget* tabs = window->topMenuManager->innerWidget->tabWidget;
        tabs->setCurrentIndex(2);
        QWidget* page = tabs->currentWidget();
        // All four boxes are checked together so the mode rows' combined height is tested, not
        // each row alone.
        for (const char* name : {"downloadClearCheckBox", "downloadReplaceCheckBox", "importClearCheckBox",
                                 "importReplaceCheckBox"}) {
            auto* box = page->findChild<QAbstractButton*>(QLatin1String(name));
            QVERIFY2(box, name);
            box->click();
        }
        // Lets the newly shown rows be laid out before cutTexts measures them.
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts(window.data());
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts or widgets cut").arg(cut.size())));
    }

    // Every page of Halvic's drag palette, applications and applets, shows
    // its captions whole inside the strip.
    void halvicPaletteCaptionsFit_data() { halvicContactsModeRowsFit_data(); }
    void halvicPaletteCaptionsFit()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        QScopedPointer<MainWindow> window(openProductWindow(0));
        QVERIFY(window);
        QTabWidget* tabs = window->topMenuManager->innerWidget->tabWidget;
        // Tab 3 must hold both the bench bar and the palette, or the verify below fails.
        tabs->setCurrentIndex(3);
        auto* bench = tabs->currentWidget()->findChild<PaletteBenchBar*>();
        auto* palette = tabs->currentWidget()->findChild<PaletteWidget*>();
        QVERIFY(bench && palette);
        QStringList cut;
        // Each add button fills the palette with one kind of item, then eight right-arrow clicks
        // step through its pages, checking each: 2 buttons times 8 pages gives 16 checks.
        for (QPushButton* button : {bench->addIconButton(), bench->addWidgetButton()}) {
            button->click();
            for (int page = 0; page < 8; ++page) {
                QCoreApplication::processEvents();
                cut << cutTexts(window.data());
                palette->rightArrowButton()->click();
            }
        }
        // A caption cut on several pages is reported once.
        cut.removeDuplicates();
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts or widgets cut").arg(cut.size())));
    }

    // An imported keyboard, current in Gorvid's list, leaves the captions
    // beside the list whole.
    void gorvidImportedKeyboardFits_data() { halvicContactsModeRowsFit_data(); }
    void gorvidImportedKeyboardFits()
    {
        // This row needs the 7z archiver, so without it the test is skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty())
            QSKIP("the 7z archiver is not installed");
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Chooser id 1 is Gorvid; its tab 3 holds the system page with the keyboard list.
        QScopedPointer<MainWindow> window(openProductWindow(1));
        QVERIFY(window);
        QTabWidget* tabs = window->topMenuManager->innerWidget->tabWidget;
        tabs->setCurrentIndex(3);
        auto* page = tabs->currentWidget()->findChild<Gorvid_SystemWidget*>();
        QVERIFY(page);
        QVERIFY(page->importInputMethodApk(
            QStringLiteral("Sogou Pinyin Keyboard"),
            QStringLiteral(VC_SOURCE_DIR "/tests/products/common/pages/testdata/page_testime.apk")));
        QCoreApplication::processEvents();
        const QStringList cut = cutTexts(window.data());
        for (const QString& line : cut)
            qWarning().noquote() << line;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts or widgets cut").arg(cut.size())));
    }

private:
    // Rows are named "<product> <locale>", every product under en_US and then under zh_CN, giving
    // 2 times kProductCount rows.
    void productLanguageRows()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "zh_CN"}) {
            for (int id = 0; id < kProductCount; ++id)
                QTest::addRow("%s %s", kChooserProducts[id], locale) << id << QString::fromLatin1(locale);
        }
    }
};

VC_TEST_MAIN(TestProductPagesFit)
#include "tst_ProductPagesFit.moc"
