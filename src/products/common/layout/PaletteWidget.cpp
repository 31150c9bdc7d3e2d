/*
 * The drag palette: it reads a menu catalogue into application and applet entries and shows one
 * bench at a time, a page at a time, turned by two arrow buttons. init must run once after
 * construction; it reads the catalogue, makes the arrows, then lays out and shows the first icon
 * page. Entries are also indexed by match text in a hash that check-state changes use. Imported
 * applications arrive as names, wait in a queue and are built only when a page, or a caller of
 * iconList, needs them; untick states for unbuilt imports are kept aside. Drags may hover over the
 * palette, but drops are refused.
 */
#include "PaletteWidget.h"

#include "LayoutDragPayload.h"
#include "PaletteIcon.h"
#include "XmlReport.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QToolButton>

namespace {
int pageCount(int entries, int pageSize)
{
    // Always at least one page: 0 entries give 1, 6 entries with a page size of 6 give 5/6+1 = 1,
    // and 7 give 6/6+1 = 2.
    return entries > 0 ? (entries - 1) / pageSize + 1 : 1;
}
} // namespace

PaletteWidget::PaletteWidget(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile)
{
    const QSize size = profile.palette.size;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMinimumSize(size);
    setMaximumSize(size);
    QPalette pal = palette();
    // The background is stretched to the fixed size without keeping its proportions.
    pal.setBrush(QPalette::Window, QBrush(QPixmap(profile.palette.background)
                                              .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPalette(pal);
    setAutoFillBackground(true);
    // Accepting drops lets hovering drags be taken; dropEvent still refuses them.
    setAcceptDrops(true);
}

void PaletteWidget::init()
{
    loadCatalogue();
    // The arrows must exist before initPages, whose first-page call sets their pictures and
    // enabled state.
    createArrowButtons();
    // The counts are set to 1 here; layoutEntries then works out the real counts from the lists.
    m_iconPageCount = m_appletPageCount = 1;
    m_iconPage = m_appletPage = 1;
    layoutEntries();
    initPages();
}

QString PaletteWidget::translated(const QString& sourceText) const
{
    // The context is the most derived class's name, so each product's translations apply.
    return QCoreApplication::translate(metaObject()->className(), sourceText.toUtf8().constData());
}

void PaletteWidget::loadCatalogue()
{
    m_iconList.clear();
    m_appletList.clear();
    m_byMatchText.clear();
    // Unlike reloadCatalogue, this keeps the imported names and reads the profile's built-in
    // catalogue resource.
    m_pendingApps.clear();
    m_uncheckedImports.clear();
    readCatalogue(m_profile.catalogueResource);
}

void PaletteWidget::reloadCatalogue(const QString& path)
{
    // Entries are deleted and every import is forgotten, including queued names and untick states;
    // only the new file's entries remain.
    qDeleteAll(m_iconList);
    qDeleteAll(m_appletList);
    m_iconList.clear();
    m_appletList.clear();
    m_byMatchText.clear();
    m_pendingApps.clear();
    m_uncheckedImports.clear();
    m_thirdPartyApps.clear();
    m_thirdPartyNames.clear();
    readCatalogue(path);
    layoutEntries();
    m_iconsShown = m_appletsShown = false;
    initPages();
    // Entries made by the reread stack above the arrows, so the arrows are raised again; they are
    // null when this runs before init.
    if (m_leftArrowButton) {
        m_leftArrowButton->raise();
        m_rightArrowButton->raise();
    }
}

void PaletteWidget::readCatalogue(const QString& fileName)
{
    const OutsideXml file = OutsideXml::load(fileName);
    // A Refused status goes on to parsing like Ok; any other status is reported with the loader's
    // message and nothing is read.
    if (file.status() != OutsideXml::Status::Ok && file.status() != OutsideXml::Status::Refused) {
        reportLine(QStringLiteral("Error: Cannot read file ") + fileName + QLatin1Char(':') + file.error().message);
        return;
    }
    QDomDocument doc;
    if (!file.document(&doc)) {
        reportParseError(file.error().line, file.error().column, file.error().message);
        return;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return;
    }
    // Non-element children convert to null elements with an empty tag, which no branch of
    // buildPaletteEntry matches.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        buildPaletteEntry(node.toElement());
}

void PaletteWidget::buildPaletteEntry(const QDomElement& element)
{
    const QString tag = element.tagName();
    const QString funcName = element.attribute(QStringLiteral("func-name"));
    auto picture = [&](const QString& name, const char* suffix) {
        return m_profile.picturePrefix + name + QLatin1String(suffix);
    };
    auto caption = [&](const LayoutCaptionTable& table) {
        // A funcName missing from the table gives an empty caption instead of a translation.
        const QString source = LayoutProfile::lookup(table, funcName);
        return source.isNull() ? QString() : translated(source);
    };
    // Any element with applet-name, whatever its tag, yields two entries with one caption: an
    // application matched by funcName and an applet matched by applet-name.
    if (element.hasAttribute(QStringLiteral("applet-name"))) {
        const QString text = caption(m_profile.combinedCaptions);
        const QString appletName = element.attribute(QStringLiteral("applet-name"));
        m_iconList.append(indexed(createAppEntry(picture(funcName, ".png"), text, funcName)));
        m_appletList.append(indexed(createAppletEntry(picture(appletName, ".png"),
                                                      picture(appletName, "_drag.png"), text, appletName)));
    } else if (tag == QLatin1String("applet")) {
        QString name = funcName;
        // Only the picture file names use underscores; "World Clock" looks for World_Clock.png but
        // keeps "World Clock" as its match text.
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        m_appletList.append(indexed(createAppletEntry(picture(name, ".png"), picture(name, "_drag.png"),
                                                      caption(m_profile.appletCaptions), funcName)));
    } else if (tag == QLatin1String("item")) {
        m_iconList.append(
            indexed(createAppEntry(picture(funcName, ".png"), caption(m_profile.itemCaptions), funcName)));
    }
    // Checked apart from the branches above, so the entries inside a submenu are built recursively
    // in document order.
    if (tag == QLatin1String("submenu")) {
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            buildPaletteEntry(child.toElement());
    }
}

void PaletteWidget::createArrowButtons()
{
    auto make = [this](const QRect& geometry, void (PaletteWidget::*slot)()) {
        auto* button = new QToolButton(this);
        button->setGeometry(geometry);
        button->setIconSize(geometry.size());
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QToolButton {background: transparent;border: none;}"));
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    m_leftArrowButton = make(m_profile.palette.leftArrow, &PaletteWidget::leftArrowClick_Slot);
    m_rightArrowButton = make(m_profile.palette.rightArrow, &PaletteWidget::rightArrowClick_Slot);
    // Until the first page is shown, left starts disabled and right enabled.
    setArrow(m_leftArrowButton, false, true);
    setArrow(m_rightArrowButton, true, false);
}

void PaletteWidget::setArrow(QToolButton* button, bool enabled, bool left)
{
    const char* picture =
        left
            ? (enabled ? ":/icon/widget_arrow_left_unpressed.png" : ":/icon/widget_arrow_left_disable.png")
            : (enabled ? ":/icon/widget_arrow_right_unpressed.png" : ":/icon/widget_arrow_right_disable.png");
    // Read from its file only when it changes: a package of thousands of
    // imports asks again for each one.
    const char* const shown = "arrowPicture";
    // The property holds the picture last set, so an unchanged arrow skips reading its icon file;
    // the enabled state is still set each time.
    if (button->property(shown).toByteArray() != picture) {
        button->setIcon(QIcon(QString::fromLatin1(picture)));
        button->setProperty(shown, QByteArray(picture));
    }
    button->setEnabled(enabled);
}

PaletteIcon* PaletteWidget::indexed(PaletteIcon* entry)
{
    // Inserting into the multi-hash keeps every entry under a shared match text, so check-state
    // changes reach them all.
    m_byMatchText.insert(entry->matchText(), entry);
    return entry;
}

const QList<PaletteIcon*>& PaletteWidget::iconList() const
{
    // Asked for all of them: the caller sees every entry, as the user would
    // page by page.
    const_cast<PaletteWidget*>(this)->buildPendingApps(-1);
    return m_iconList;
}

void PaletteWidget::buildPendingApps(int count)
{
    const LayoutPaletteGeometry& g = m_profile.palette;
    // Builds until the list holds count entries: with 4 catalogue entries, 10 queued and pages of
    // 6, page 2 asks for 12 and 8 get built.
    while (!m_pendingApps.isEmpty() && (count < 0 || m_iconList.size() < count)) {
        const QString name = m_pendingApps.takeFirst();
        PaletteIcon* entry = indexed(createAppEntry(m_profile.importedAppPicture, name, name));
        const int i = m_iconList.size();
        m_iconList.append(entry);
        // Placed in its slot on its page, as layoutEntries would place it; its untick state is
        // restored below.
        entry->move(g.firstAppX + g.appStep * (i % g.appsPerPage), 0);
        if (m_uncheckedImports.contains(name))
            entry->setChecked(false);
    }
}

int PaletteWidget::pageSizeOf(const QList<PaletteIcon*>& list) const
{
    // The list is told apart by address, so only m_appletList itself counts as applets.
    return &list == &m_appletList ? m_profile.palette.appletsPerPage : m_profile.palette.appsPerPage;
}

void PaletteWidget::layoutEntries()
{
    const LayoutPaletteGeometry& g = m_profile.palette;
    m_iconPageCount = pageCount(iconCount(), g.appsPerPage);
    m_appletPageCount = pageCount(m_appletList.size(), g.appletsPerPage);
    // Each entry goes to its slot within its page: with firstAppX 10, appStep 70 and 6 per page,
    // entry 7 has slot 1 and x 80.
    for (int i = 0; i < m_iconList.size(); ++i)
        m_iconList.at(i)->move(g.firstAppX + g.appStep * (i % g.appsPerPage), 0);
    for (int i = 0; i < m_appletList.size(); ++i)
        m_appletList.at(i)->move(g.firstAppletX + g.appletStep * (i % g.appletsPerPage), 0);
}

void PaletteWidget::showPageOf(const QList<PaletteIcon*>& list, int page)
{
    const int pageSize = pageSizeOf(list);
    // Page 3 with 6 per page starts at index 12 and shows entries 12 to 17; queued imports are
    // built up to the page's end first.
    const int first = pageSize * (page - 1);
    if (&list == &m_iconList)
        buildPendingApps(first + pageSize);
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setVisible(i >= first && i < first + pageSize);
}

void PaletteWidget::initPages()
{
    // Both flags are cleared so showFirstIconPage starts from a known state.
    m_iconsShown = false;
    m_appletsShown = false;
    showFirstIconPage();
}

void PaletteWidget::hideIcons()
{
    for (PaletteIcon* entry : qAsConst(m_iconList))
        entry->hide();
    m_iconsShown = false;
}

void PaletteWidget::hideApplets()
{
    for (PaletteIcon* entry : qAsConst(m_appletList))
        entry->hide();
    m_appletsShown = false;
}

void PaletteWidget::showFirstIconPage()
{
    showPageOf(m_iconList, 1);
    setArrow(m_leftArrowButton, false, true);
    // Right is enabled only when the icons fill more than one page.
    setArrow(m_rightArrowButton, iconCount() > m_profile.palette.appsPerPage, false);
    hideApplets();
    m_iconsShown = true;
    m_iconPage = 1;
}

void PaletteWidget::showFirstAppletPage()
{
    // Reselecting the applet bench keeps its current page, while the icon bench returns to page 1
    // unless the profile keeps it.
    if (m_appletsShown)
        return;
    showPageOf(m_appletList, 1);
    setArrow(m_leftArrowButton, false, true);
    setArrow(m_rightArrowButton, m_appletList.size() > m_profile.palette.appletsPerPage, false);
    hideIcons();
    m_appletsShown = true;
    m_appletPage = 1;
}

void PaletteWidget::rightArrowClick_Slot()
{
    // The page being turned belongs to whichever bench is shown; with neither shown the click does
    // nothing.
    int* page = m_iconsShown ? &m_iconPage : (m_appletsShown ? &m_appletPage : nullptr);
    if (!page)
        return;
    const int count = m_iconsShown ? m_iconPageCount : m_appletPageCount;
    // The page number never passes the count; right is disabled on reaching the last page.
    if (*page + 1 > count)
        return;
    ++*page;
    showPageOf(m_iconsShown ? m_iconList : m_appletList, *page);
    setArrow(m_leftArrowButton, true, true);
    if (*page == count)
        setArrow(m_rightArrowButton, false, false);
}

void PaletteWidget::leftArrowClick_Slot()
{
    int* page = m_iconsShown ? &m_iconPage : (m_appletsShown ? &m_appletPage : nullptr);
    // The page never drops below 1; left is disabled on reaching page 1.
    if (!page || *page - 1 < 1)
        return;
    --*page;
    showPageOf(m_iconsShown ? m_iconList : m_appletList, *page);
    setArrow(m_rightArrowButton, true, false);
    if (*page == 1)
        setArrow(m_leftArrowButton, false, true);
}

void PaletteWidget::receiveBenchChangeSignal(int bench)
{
    if (bench == 0) {
        // Bench values other than 0 and 1 are ignored.
        if (!(m_profile.palette.benchClickKeepsPage && m_iconsShown))
            showFirstIconPage();
    }
    else if (bench == 1) {
        showFirstAppletPage();
    }
}

void PaletteWidget::changeIconCheckState(QString name, bool checked)
{
    // Every entry with this match text changes, whether catalogue or import.
    const auto entries = m_byMatchText.equal_range(name);
    for (auto it = entries.first; it != entries.second; ++it)
        it.value()->setChecked(checked);
    // An imported entry built later starts with the state the menu gave it.
    if (!m_thirdPartyNames.contains(name))
        return;
    if (checked)
        m_uncheckedImports.remove(name);
    else
        m_uncheckedImports.insert(name);
}

void PaletteWidget::addThirdPartyApp(const QString& name, const QString&, const QString&, const QSize&)
{
    // The menu announces its imported applications again on every reread.
    if (m_thirdPartyNames.contains(name))
        return;
    m_thirdPartyApps.append(name);
    m_thirdPartyNames.insert(name);
    // Nothing else is moved or shown again: a package of thousands of
    // imports would otherwise do so for each one. Its entry is built when
    // its page shows.
    m_pendingApps.append(name);
    const LayoutPaletteGeometry& g = m_profile.palette;
    // i is the new import's index among all icons, counted before it is built; only the page count
    // is refreshed.
    const int i = iconCount() - 1;
    m_iconPageCount = pageCount(iconCount(), g.appsPerPage);
    // With the applet bench shown, nothing more is done; the icon bench shows the new entry when
    // next chosen.
    if (!m_iconsShown)
        return;
    // On a later page the view goes back to page 1; on page 1 a new entry that falls there is
    // built and shown, and the right arrow is refreshed.
    if (m_iconPage != 1) {
        showFirstIconPage();
    } else {
        if (i < g.appsPerPage) {
            buildPendingApps(i + 1);
            m_iconList.at(i)->setVisible(true);
        }
        setArrow(m_rightArrowButton, iconCount() > g.appsPerPage, false);
    }
}

void PaletteWidget::removeThirdPartyApp(const QString& name, const QString&, const QString&)
{
    // Only an imported entry goes: a built-in application captioned with its
    // own name ("Music") stays, even when an import was given that name.
    // Imported entries stand after the catalogue's.
    m_uncheckedImports.remove(name);
    // A still-queued import only leaves the queue and the name lists; a built one is looked for
    // from the end and deleted.
    if (m_thirdPartyNames.contains(name) && m_pendingApps.removeOne(name)) {
        m_thirdPartyApps.removeAll(name);
        m_thirdPartyNames.remove(name);
    } else if (m_thirdPartyNames.contains(name)) {
        for (int i = m_iconList.size() - 1; i >= 0; --i) {
            PaletteIcon* entry = m_iconList.at(i);
            if (entry->displayText() == name && entry->matchText() == name) {
                m_iconList.removeAt(i);
                m_byMatchText.remove(entry->matchText(), entry);
                delete entry;
                m_thirdPartyApps.removeAll(name);
                m_thirdPartyNames.remove(name);
                break;
            }
        }
    }
    // Re-laying out moves the remaining entries into their slots and recomputes both page counts.
    layoutEntries();
}

void PaletteWidget::removeThirdPartyAppsExcept(const QSet<QString>& kept)
{
    const auto gone = [&](const QString& name) {
        return m_thirdPartyNames.contains(name) && !kept.contains(name);
    };
    // The imported entries built so far close the list: a built-in entry of
    // an imported name ("Music") stays.
    const int firstImported = m_iconList.size() - (m_thirdPartyApps.size() - m_pendingApps.size());
    for (int i = m_iconList.size() - 1; i >= firstImported && i >= 0; --i) {
        PaletteIcon* entry = m_iconList.at(i);
        const QString name = entry->matchText();
        if (gone(name)) {
            m_iconList.removeAt(i);
            m_byMatchText.remove(name, entry);
            delete entry;
        }
    }
    // Queued names go through the same test, so dropped imports are never built.
    QStringList pending;
    for (const QString& name : qAsConst(m_pendingApps)) {
        if (!gone(name))
            pending << name;
    }
    m_pendingApps.swap(pending);
    QStringList names;
    // Dropped names also lose their untick state, so they are forgotten entirely.
    for (const QString& name : qAsConst(m_thirdPartyApps)) {
        if (gone(name)) {
            m_uncheckedImports.remove(name);
            m_thirdPartyNames.remove(name);
        } else {
            names << name;
        }
    }
    m_thirdPartyApps.swap(names);
    layoutEntries();
}

QStringList PaletteWidget::thirdPartyApps() const
{
    // The names in the order they were added, queued ones included.
    return m_thirdPartyApps;
}

QString PaletteWidget::translatedName(const QString& key) const
{
    const QString source = m_profile.captionSource(key);
    // A key with no caption source shows as itself, as import names do.
    return source.isNull() ? key : translated(source);
}

void PaletteWidget::retranslate()
{
    // findChildren reaches every built entry; queued imports take their names when built.
    for (PaletteIcon* entry : findChildren<PaletteIcon*>())
        entry->setDisplayText(translatedName(entry->matchText()));
}

namespace {
// Hovering drags are taken so that nothing falls through; the drop itself is refused.
void acceptHover(QDragMoveEvent* event, QWidget* palette)
{
    if (!event->mimeData()->hasFormat(LayoutDragPayload::mimeType()))
        return;
    // A drag started from one of this palette's own entries hovers as a move; any other drag
    // carrying the payload format keeps its proposed action.
    if (event->source() && event->source()->parent() == palette) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}
} // namespace

void PaletteWidget::dragEnterEvent(QDragEnterEvent* event)
{
    acceptHover(event, this);
}

void PaletteWidget::dragMoveEvent(QDragMoveEvent* event)
{
    acceptHover(event, this);
}

void PaletteWidget::dropEvent(QDropEvent* event)
{
    // Drops are always refused, so an entry dragged back onto the palette changes nothing.
    event->ignore();
}

void PaletteWidget::changeEvent(QEvent* event)
{
    // The event still reaches QWidget after the captions are retranslated.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
