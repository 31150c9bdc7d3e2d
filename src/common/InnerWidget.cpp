#include "InnerWidget.h"

#include "AppGlobals.h"
#include "OutsideFile.h"
#include "OutsidePicture.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "Setting.h"
#include "SignalHold.h"
#include "UserPrompt.h"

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

InnerWidget::InnerWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f), m_lastPackage(tmpDir, tmpSavedDir)
{
    // Names an earlier product's package claimed bind no page of this one.
    clearFileNameClaims();
}

InnerWidget::~InnerWidget()
{
    for (Setting* s : qAsConst(settings))
        delete s;
    settings.clear();
    m_lastPackage.drop();
}

void InnerWidget::init()
{
    // A product's pages start from their own pictures: nothing of another
    // product's package is kept, and the budget of decoding is whole.
    OutsidePictures::beginOpen();
    createTabWidget();
    addSettingTabs();
    m_written = false;
    // Another product's defaults: nothing of an earlier package is kept.
    forgetLastPackage();
    m_lastPackage.drop();
    m_lastPackage.removeStale();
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

bool InnerWidget::event(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return QWidget::event(event);
    // The event goes on from here to every widget inside, page by page.
    const SignalHold hold(this);
    return QWidget::event(event);
}

void InnerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTabs();
    QWidget::changeEvent(event);
}

void InnerWidget::addPageSwitches(const unsigned char* flags,
                                  std::initializer_list<std::pair<Setting*, unsigned char>> pages)
{
    for (const auto& [page, mask] : pages)
        m_switches.insert(page, {flags, mask});
}

bool InnerWidget::isPageOn(const Setting* page) const
{
    const auto found = m_switches.constFind(page);
    return found == m_switches.cend() || (*found->flags & found->mask) != 0;
}

void InnerWidget::showPageSwitches()
{
    if (!tabWidget)
        return;
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it) {
        const int tab = it.key()->settingWidget ? tabWidget->indexOf(it.key()->settingWidget) : -1;
        if (tab >= 0)
            tabWidget->setTabEnabled(tab, isPageOn(it.key()));
    }
}

bool InnerWidget::allSaved()
{
    for (Setting* s : qAsConst(settings)) {
        if (s && (!s->isSaved() || m_writtenEdits.contains(s) || m_unwritten.contains(s))) {
            qDebug() << QString(s->title + QStringLiteral(" No Saved!"));
            return false;
        }
    }
    return true;
}

bool InnerWidget::keepLastPackage()
{
    return m_lastPackage.keep();
}

bool InnerWidget::saveAll()
{
    bool ok = true;
    m_saveFailures.clear();
    m_unwrittenPages.clear();
    const bool noting = m_lastPackage.isKept();
    LastPackageTree::Listing before = noting ? m_lastPackage.listAgain() : LastPackageTree::Listing();
    for (Setting* s : qAsConst(settings)) {
        if (!s)
            continue;
        // Asked before writing: a page marks itself saved as it writes. The
        // first write after init() lays down the defaults, the starting point.
        const bool edited = m_written && !s->isSaved();
        SaveProblem::clear();
        const bool written = s->saveResult();
        if (noting) {
            LastPackageTree::Listing after = m_lastPackage.listAgain();
            QSet<QString>& changed = m_changedBy[s];
            changed += LastPackageTree::changedPaths(before, after);
            // Its own file, even when rewritten too quickly for its stamp to show.
            const QString own = m_lastPackage.pathInTree(s->filePath);
            if (!own.isNull())
                changed.insert(own);
            before = std::move(after);
        }
        if (written) {
            if (edited)
                m_writtenEdits.insert(s);
            m_unwritten.remove(s);
            continue;
        }
        const QString file = SaveProblem::file();
        const SaveFailure failure{pageName(s), file.isEmpty() ? QDir::toNativeSeparators(s->filePath) : file,
                                  QString(), SaveProblem::reason()};
        // A page switched off cannot stop the save: the user could not even
        // open its greyed tab to mend what it refuses. The package then
        // ships its files as the last one had them, never half of a refused
        // write; where they cannot be put back, the refusal stops the save.
        if (!isPageOn(s) && putBackWritesOf(s)) {
            before = m_lastPackage.listAgain();
            m_unwritten.insert(s);
            m_unwrittenPages.append(failure);
            continue;
        }
        ok = false;
        for (const RefusedPicture& picture : SaveProblem::pictures())
            m_saveFailures.append({pageName(s), picture.file, picture.entry, QString()});
        if (!file.isEmpty() || !failure.reason.isEmpty() || SaveProblem::pictures().isEmpty())
            m_saveFailures.append(failure);
    }
    SaveProblem::clear();
    m_written = true;
    return ok;
}

bool InnerWidget::putBackWritesOf(const Setting* page)
{
    if (!m_lastPackage.isKept())
        return false;
    const QSet<QString> changed = m_changedBy.value(page);
    if (m_lastPackage.putBack(changed) != LastPackageTree::PutBack::Done)
        return false;
    m_changedBy.remove(page);
    m_writtenEdits.remove(page);
    return true;
}

void InnerWidget::packageWritten()
{
    m_writtenEdits.clear();
    forgetLastPackage();
    // The kept package is older than the tree now.
    m_lastPackage.forgetPackage();
}

bool InnerWidget::takeLastPackage(const QString& custFile)
{
    return m_lastPackage.takePackage(custFile);
}

QString InnerWidget::readyToReceivePackage(QString* error)
{
    return m_lastPackage.readyToReceive(error);
}

LastPackageTree::Received InnerWidget::receivePackage(const ChosenCustFile& custFile)
{
    return m_lastPackage.receive(custFile);
}

bool InnerWidget::takeReceivedPackage(const FileDigest& digest)
{
    return m_lastPackage.takeReceived(digest);
}

void InnerWidget::dropReceivedPackage()
{
    m_lastPackage.dropReceived();
}

void InnerWidget::forgetLastPackage()
{
    m_lastPackage.release();
    m_changedBy.clear();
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
    m_unwritten.clear();
    forgetLastPackage();
    m_lastPackage.treeReplaced();
}

QStringList InnerWidget::readAllPages()
{
    QStringList failures;
    {
        const OutsideFileWatch watch;
        openAll();
        failures = watch.failures();
    }
    for (Setting* s : qAsConst(settings)) {
        if (!s)
            continue;
        if (QFileInfo(s->filePath).isDir())
            failures.append(s->filePath + QStringLiteral(": Not a file"));
        for (const QString& folder : s->packageFolders()) {
            const QFileInfo info(folder);
            if (info.exists() && !info.isDir())
                failures.append(folder + QStringLiteral(": Not a folder"));
        }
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
            // A save that wrote no package left its edits in the working
            // tree: the page's share goes back to the last package first.
            const auto changed = m_changedBy.constFind(s);
            if (changed != m_changedBy.cend()) {
                const LastPackageTree::PutBack putBack = m_lastPackage.putBack(*changed);
                if (putBack == LastPackageTree::PutBack::Done) {
                    m_changedBy.remove(s);
                    m_writtenEdits.remove(s);
                } else if (putBack == LastPackageTree::PutBack::Changed) {
                    UserPrompt::instance()->warning(
                        nullptr, QString(),
                        tr("The page \"%1\" could not be taken back to the last package: the copy of that "
                           "package kept for Undo has changed since it was written or opened, and another "
                           "package's files are never put back. The page shows what the last save wrote, "
                           "which no package holds yet.")
                            .arg(pageName(s)));
                } else {
                    // The page then reads what the failed save wrote: it
                    // stays unsaved, and the user knows why.
                    UserPrompt::instance()->warning(nullptr, QString(),
                                                    tr("The page \"%1\" could not be taken back to the last "
                                                       "package: it shows what the last "
                                                       "save wrote, which no package holds yet.")
                                                        .arg(pageName(s)));
                }
            }
            s->setFormerValues();
            // It shows the last package again, which holds its files.
            m_unwritten.remove(s);
            return;
        }
    }
}
