#include "InnerWidget.h"

#include "OutsidePicture.h"
#include "OutsideXml.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "Setting.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The application's style with tabs that spend 4 pixels a side beside their
// titles.
class NarrowTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

InnerWidget::InnerWidget(QWidget* parent, Qt::WindowFlags f) : QWidget(parent, f)
{
    // Names an earlier product's package claimed bind no page of this one.
    clearFileNameClaims();
}

InnerWidget::~InnerWidget()
{
    for (Setting* s : qAsConst(settings))
        delete s;
    settings.clear();
}

void InnerWidget::init()
{
    // A product's pages start from their own pictures: nothing of another
    // product's package is kept, and the budget of decoding is whole.
    OutsidePictures::beginOpen();
    createTabWidget();
    addSettingTabs();
    m_written = false;
}

void InnerWidget::createTabWidget()
{
    tabWidget = new QTabWidget(this);
    tabWidget->setFont(QFont(QStringLiteral("Times"), 11));
    tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::scroller {width: 20px;} QTabBar QToolButton {background: #E6E4DA;}"));
    // The titles are the pages' own and none may hide behind the scroll
    // arrows: a tab spends less on padding than the style's 12 pixels a side
    // (see fitTabTitles for the rest). A style sheet's padding would drop the
    // style's own tab frames.
    auto* narrow = new NarrowTabStyle;
    narrow->setParent(tabWidget->tabBar());
    tabWidget->tabBar()->setStyle(narrow);
    tabWidget->resize(850, 550);
}

void InnerWidget::addSettingTabs()
{
    if (!tabWidget)
        createTabWidget();
    createSettings();
    for (Setting* s : qAsConst(settings)) {
        QWidget* page = s->widget();
        tabWidget->addTab(page, s->title);
        if (const char* source = m_titleSources.value(s->title))
            m_tabSources.insert(page, source);
    }
    m_titleSources.clear();
    fitTabTitles();
}

void InnerWidget::fitTabTitles()
{
    if (!tabWidget)
        return;
    // Nine English titles in "Times" at 11 points are wider than the window
    // by themselves: the bar steps its own font down, a quarter point at a time,
    // until every title shows whole. The pages keep theirs.
    constexpr qreal kSmallestPoints = 8;
    QTabBar* bar = tabWidget->tabBar();
    QFont font = tabWidget->font();
    bar->setFont(font);
    while (bar->sizeHint().width() > tabWidget->width() && font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        bar->setFont(font);
    }
}

QString InnerWidget::translatedTitle(const char* source) const
{
    // The product class holds the texts; a test's subclass does not.
    for (const QMetaObject* mo = metaObject(); mo && mo != &InnerWidget::staticMetaObject;
         mo = mo->superClass()) {
        const QString text = QCoreApplication::translate(mo->className(), source);
        if (text != QLatin1String(source))
            return text;
    }
    return QString::fromUtf8(source);
}

QString InnerWidget::tabTitle(const char* source)
{
    const QString title = translatedTitle(source);
    m_titleSources.insert(title, source);
    return title;
}

void InnerWidget::addTitledTab(QWidget* page, const char* source)
{
    if (!tabWidget)
        createTabWidget();
    tabWidget->addTab(page, translatedTitle(source));
    m_tabSources.insert(page, source);
    fitTabTitles();
}

void InnerWidget::retranslateTabs()
{
    if (!tabWidget)
        return;
    for (int i = 0; i < tabWidget->count(); ++i) {
        QWidget* page = tabWidget->widget(i);
        if (const char* source = m_tabSources.value(page))
            tabWidget->setTabText(i, translatedTitle(source));
    }
    fitTabTitles();
}

void InnerWidget::resizeEvent(QResizeEvent* event)
{
    // The tabs take the page the window gives, which is smaller than their
    // first size once the menu, tool and status bars stand around them: a
    // larger tab widget would lose its bottom edge.
    if (tabWidget) {
        tabWidget->resize(event->size());
        fitTabTitles();
    }
    QWidget::resizeEvent(event);
}

void InnerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTabs();
    QWidget::changeEvent(event);
}

bool InnerWidget::allSaved()
{
    for (Setting* s : qAsConst(settings)) {
        if (s && (!s->isSaved() || m_writtenEdits.contains(s))) {
            qDebug() << QString(s->title + QStringLiteral(" No Saved!"));
            return false;
        }
    }
    return true;
}

bool InnerWidget::saveAll()
{
    bool ok = true;
    m_saveFailures.clear();
    for (Setting* s : qAsConst(settings)) {
        if (!s)
            continue;
        // Asked before writing: a page marks itself saved as it writes. The
        // first write after init() lays down the defaults, the starting point.
        const bool edited = m_written && !s->isSaved();
        SaveProblem::clear();
        if (s->saveResult()) {
            if (edited)
                m_writtenEdits.insert(s);
            continue;
        }
        ok = false;
        const QString file = SaveProblem::file();
        m_saveFailures.append(
            {pageName(s), file.isEmpty() ? QDir::toNativeSeparators(s->filePath) : file, SaveProblem::entry()});
    }
    SaveProblem::clear();
    m_written = true;
    return ok;
}

void InnerWidget::packageWritten()
{
    m_writtenEdits.clear();
}

QString InnerWidget::pageName(const Setting* page) const
{
    QString name = page->title;
    if (tabWidget && page->settingWidget) {
        const int tab = tabWidget->indexOf(page->settingWidget);
        if (tab >= 0)
            name = tabWidget->tabText(tab);
    }
    // A tab shows "&&" as one "&".
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void InnerWidget::openAll()
{
    // Every page of the opened package reads its pictures afresh, each one
    // once, within one budget.
    OutsidePictures::beginOpen();
    // The names a package gives its pages' files are claimed afresh.
    clearFileNameClaims();
    for (Setting* s : qAsConst(settings)) {
        if (s) {
            s->startFromDefaults();
            s->readFormerConfigFile();
        }
    }
    m_writtenEdits.clear();
}

QStringList InnerWidget::readAllPages()
{
    QStringList failures;
    {
        const OutsideXmlWatch watch;
        openAll();
        failures = watch.failures();
    }
    for (Setting* s : qAsConst(settings)) {
        if (s && QFileInfo(s->filePath).isDir())
            failures.append(s->filePath + QStringLiteral(": Not a file"));
    }
    failures.removeDuplicates();
    return failures;
}

void InnerWidget::restoreCurrent()
{
    // The tab is matched by its page, not by its title: a product's own tab 0
    // and translated titles cannot shift the mapping.
    QWidget* current = tabWidget ? tabWidget->currentWidget() : nullptr;
    if (!current)
        return;
    OutsidePictures::beginOpen();
    for (Setting* s : qAsConst(settings)) {
        if (s && s->settingWidget == current) {
            s->setFormerValues();
            return;
        }
    }
}
