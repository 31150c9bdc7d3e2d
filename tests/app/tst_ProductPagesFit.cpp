#include "InnerWidget.h"
#include "MainWindow.h"
#include "ProductWindow.h"
#include "ScriptedPrompt.h"
#include "TestMain.h"
#include "TopMenuManager.h"
#include "WidgetTexts.h"

#include <QLocale>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char* const kProducts[] = {"Halvic", "Gorvid", "Esquin", "Fenzic", "Delmor", "Corvad", "Askel"};

// The cut texts of every tab of tabs (and of the tabs inside them), each
// line led by the tab titles that show it.
QStringList cutTextsOfTabs(QTabWidget* tabs, QWidget* window, const QString& place)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString here = place + QLatin1Char('[') + tabs->tabText(i) + QLatin1Char(']');
        const QList<QTabWidget*> inner = tabs->widget(i)->findChildren<QTabWidget*>();
        for (QTabWidget* sub : inner) {
            if (sub->isVisibleTo(window))
                out << cutTextsOfTabs(sub, window, here);
        }
        for (const QString& line : cutTexts(window))
            out << here + QLatin1Char(' ') + line;
    }
    out.removeDuplicates();
    return out;
}

} // namespace

class TestProductPagesFit : public QObject
{
    Q_OBJECT
private:
    ScriptedPrompt* prompt = nullptr;

private slots:
    void initTestCase() { QVERIFY(installProgramFiles()); }
    void init() { prompt = new ScriptedPrompt; }
    void cleanup()
    {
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
        QLocale::setDefault(QLocale(locale));
        QScopedPointer<MainWindow> window(openProductWindow(id));
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(850, 630));
        const QStringList cut =
            cutTextsOfTabs(window->topMenuManager->innerWidget->tabWidget, window.data(), QString());
        for (const QString& line : cut)
            qWarning().noquote() << line;
        // Open: fixed sizes that leave no room for the English texts.
        static const QMap<QString, const char*> open = {
            {QStringLiteral("Halvic en_US"), "the property panel's captions beside the widened tree"}};
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (open.contains(row))
            QEXPECT_FAIL(QTest::currentDataTag(), open.value(row), Continue);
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
        QVERIFY2(
            bar->sizeHint().width() <= bar->width(),
            qPrintable(QStringLiteral("%1 of %2 pixels").arg(bar->sizeHint().width()).arg(bar->width())));
    }

private:
    void productLanguageRows()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "zh_CN"}) {
            for (int id = 0; id < int(std::size(kProducts)); ++id)
                QTest::addRow("%s %s", kProducts[id], locale) << id << QString::fromLatin1(locale);
        }
    }
};

VC_TEST_MAIN(TestProductPagesFit)
#include "tst_ProductPagesFit.moc"
