/*
 * Shows a 542 by 92 palette of entries read from a menu catalogue, five per page, with arrow
 * buttons to page through either the item icons or the applets. init or reloadCatalogue fills two
 * entry lists, layoutEntries places them and counts pages, and the show and arrow slots switch
 * visibility. m_iconsShown and m_appletsShown pick which list the arrows page, with icons first.
 * Imported applications are added and removed at run time. Drags are accepted while they hover but
 * never dropped here.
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
// The first entry sits at x 40 and the next ones 97 apart, so the fifth sits at 40 + 4*97 = 428,
// left of the right arrow at 514 (the width 542 less the 28-wide button).
const int kPageSize = 5;
const int kFirstEntryX = 40;
const int kEntryStep = 97;
const QSize kSize(542, 92);

int pageCount(int entries)
{
    // The result is never below one page: 0 or 5 entries give 1, 6 give 2, 11 give 3.
    return entries > 0 ? (entries - 1) / kPageSize + 1 : 1;
}
} // namespace

PaletteWidget::PaletteWidget(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMinimumSize(kSize);
    setMaximumSize(kSize);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/icon/InternetRadio.png"))
                                              .scaled(kSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
}

// The arrow buttons must exist before initPages, since showing the first page sets their icons and
// enabled state.
void PaletteWidget::init()
{
    loadCatalogue();
    createArrowButtons();
    m_iconPageCount = m_appletPageCount = 1;
    m_iconPage = m_appletPage = 1;
    layoutEntries();
    initPages();
}

QString PaletteWidget::translated(const QString& sourceText) const
{
    // The context is the class name of the runtime object, so a subclass translates under its own
    // name.
    return QCoreApplication::translate(metaObject()->className(), sourceText.toUtf8().constData());
}

void PaletteWidget::loadCatalogue()
{
    m_iconList.clear();
    m_appletList.clear();
    readCatalogue(m_profile.catalogueResource);
}

// Unlike loadCatalogue, this deletes the old entries and forgets imported applications before
// reading path. The arrows are raised so that they stay above any widget created after them.
void PaletteWidget::reloadCatalogue(const QString& path)
{
    qDeleteAll(m_iconList);
    qDeleteAll(m_appletList);
    m_iconList.clear();
    m_appletList.clear();
    m_thirdPartyApps.clear();
    readCatalogue(path);
    layoutEntries();
    m_iconsShown = m_appletsShown = false;
    initPages();
    if (m_leftArrowButton) {
        m_leftArrowButton->raise();
        m_rightArrowButton->raise();
    }
}

void PaletteWidget::readCatalogue(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        reportLine(QStringLiteral("Error: Cannot read file ") + fileName + QLatin1Char(':') +
                   file.errorString());
        return;
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, false, &message, &line, &column)) {
        reportParseError(line, column, message);
        return;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return;
    }
    // Non-element children become null elements, which match no tag or attribute and add nothing.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling())
        buildPaletteEntry(node.toElement());
}

void PaletteWidget::buildPaletteEntry(const QDomElement& element)
{
    const QString tag = element.tagName();
    const QString funcName = element.attribute(QStringLiteral("func-name"));
    auto picture = [&](const QString& name, const char* suffix) {
        return QPixmap(m_profile.picturePrefix + name + QLatin1String(suffix));
    };
    auto caption = [&](const LayoutCaptionTable& table) {
        const QString source = LayoutProfile::lookup(table, funcName);
        return source.isNull() ? QString() : translated(source);
    };
    // An entry with applet-name goes into both lists with one caption from the combined table: the
    // icon pictured by func-name, the applet by applet-name.
    if (element.hasAttribute(QStringLiteral("applet-name"))) {
        const QString text = caption(m_profile.combinedCaptions);
        const QString appletName = element.attribute(QStringLiteral("applet-name"));
        m_iconList.append(createAppEntry(picture(funcName, ".png"), text, funcName));
        m_appletList.append(createAppletEntry(picture(appletName, ".png"), picture(appletName, "_drag.png"),
                                              text, appletName));
    } else if (tag == QLatin1String("applet")) {
        // Spaces become underscores only for the picture file name; the entry itself keeps
        // func-name.
        QString name = funcName;
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        m_appletList.append(createAppletEntry(picture(name, ".png"), picture(name, "_drag.png"),
                                              caption(m_profile.appletCaptions), funcName));
    } else if (tag == QLatin1String("item")) {
        m_iconList.append(
            createAppEntry(picture(funcName, ".png"), caption(m_profile.itemCaptions), funcName));
    }
    // This is a separate if, so a submenu recurses after any entry the element itself produced.
    if (tag == QLatin1String("submenu")) {
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
            buildPaletteEntry(child.toElement());
    }
}

void PaletteWidget::createArrowButtons()
{
    auto make = [this](int x, void (PaletteWidget::*slot)()) {
        auto* button = new QToolButton(this);
        button->setGeometry(x, 0, 28, 92);
        button->setIconSize(QSize(28, 92));
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("QToolButton {background: transparent;border: none;}"));
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    m_leftArrowButton = make(0, &PaletteWidget::leftArrowClick_Slot);
    m_rightArrowButton = make(514, &PaletteWidget::rightArrowClick_Slot);
    // The initial states assume the first page: left disabled, right enabled until
    // showFirstIconPage sets it from the list size.
    setArrow(m_leftArrowButton, false, true);
    setArrow(m_rightArrowButton, true, false);
}

void PaletteWidget::setArrow(QToolButton* button, bool enabled, bool left)
{
    const char* picture =
        left
            ? (enabled ? ":/icon/widget_arrow_left_unpressed.png" : ":/icon/widget_arrow_left_disable.png")
            : (enabled ? ":/icon/widget_arrow_right_unpressed.png" : ":/icon/widget_arrow_right_disable.png");
    button->setIcon(QIcon(QString::fromLatin1(picture)));
    button->setEnabled(enabled);
}

void PaletteWidget::layoutEntries()
{
    m_iconPageCount = pageCount(m_iconList.size());
    m_appletPageCount = pageCount(m_appletList.size());
    for (const QList<PaletteIcon*>* list : {&m_iconList, &m_appletList}) {
        // Only x depends on the position within a page; all pages share the same slots and differ
        // only in visibility.
        for (int i = 0; i < list->size(); ++i)
            list->at(i)->move(kFirstEntryX + kEntryStep * (i % kPageSize), 0);
    }
}

void PaletteWidget::showPageOf(const QList<PaletteIcon*>& list, int page)
{
    // Page numbers start at 1: page 2 shows indexes 5 to 9 and hides the rest.
    const int first = kPageSize * (page - 1);
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setVisible(i >= first && i < first + kPageSize);
}

void PaletteWidget::initPages()
{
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
    // Always resets to page 1, even when icons are already shown, so callers use it to reshow a
    // changed list. The right arrow is enabled only with more than five entries.
    showPageOf(m_iconList, 1);
    setArrow(m_leftArrowButton, false, true);
    setArrow(m_rightArrowButton, m_iconList.size() > kPageSize, false);
    hideApplets();
    m_iconsShown = true;
    m_iconPage = 1;
}

void PaletteWidget::showFirstAppletPage()
{
    // When applets are already shown, the current applet page is kept.
    if (m_appletsShown)
        return;
    showPageOf(m_appletList, 1);
    setArrow(m_leftArrowButton, false, true);
    setArrow(m_rightArrowButton, m_appletList.size() > kPageSize, false);
    hideIcons();
    m_appletsShown = true;
    m_appletPage = 1;
}

void PaletteWidget::rightArrowClick_Slot()
{
    // Icons win if both flags are set; with neither shown the click does nothing.
    int* page = m_iconsShown ? &m_iconPage : (m_appletsShown ? &m_appletPage : nullptr);
    if (!page)
        return;
    const int count = m_iconsShown ? m_iconPageCount : m_appletPageCount;
    // Example: 12 icons make 3 pages. From page 2 the click shows page 3 and disables the right
    // arrow, and a further click stops here.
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
    // Page 1 is the floor, and reaching it disables the left arrow again. The right arrow is
    // re-enabled on every step back.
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
    // Bench 0 selects icons and 1 selects applets; any other value changes nothing.
    if (bench == 0)
        showFirstIconPage();
    else if (bench == 1)
        showFirstAppletPage();
}

void PaletteWidget::changeIconCheckState(QString name, bool checked)
{
    for (const QList<PaletteIcon*>* list : {&m_iconList, &m_appletList}) {
        for (PaletteIcon* entry : *list) {
            // Matches on matchText across both lists, so every entry with that name changes, not
            // just the first.
            if (entry->matchText() == name)
                entry->setChecked(checked);
        }
    }
}

void PaletteWidget::addThirdPartyApp(const QString& name, const QString&, const QString&, const QSize&)
{
    // The menu announces its imported applications again on every reread.
    if (m_thirdPartyApps.contains(name))
        return;
    // Imported applications share one picture and use their name as both display and match text.
    // The relayout recounts the icon pages, and page 1 is reshown only while icons are visible.
    m_thirdPartyApps.append(name);
    m_iconList.append(createAppEntry(QPixmap(m_profile.importedAppPicture), name, name));
    layoutEntries();
    if (m_iconsShown)
        showFirstIconPage();
}

void PaletteWidget::removeThirdPartyApp(const QString& name, const QString&, const QString&)
{
    for (int i = 0; i < m_iconList.size(); ++i) {
        PaletteIcon* entry = m_iconList.at(i);
        // Only the first entry whose display and match text both equal name is taken. It is
        // deleted as well as removed from the list.
        if (entry->displayText() == name && entry->matchText() == name) {
            m_iconList.removeAt(i);
            delete entry;
            m_thirdPartyApps.removeAll(name);
            break;
        }
    }
    layoutEntries();
}

QStringList PaletteWidget::thirdPartyApps() const
{
    return m_thirdPartyApps;
}

QString PaletteWidget::translatedName(const QString& key) const
{
    const QString source = m_profile.captionSource(key);
    return source.isNull() ? key : translated(source);
}

void PaletteWidget::retranslate()
{
    // findChildren walks all PaletteIcon descendants, not only the two lists. Keys without a
    // caption source keep the key itself, so imported applications keep their names.
    for (PaletteIcon* entry : findChildren<PaletteIcon*>())
        entry->setDisplayText(translatedName(entry->matchText()));
}

namespace {
// Hovering drags are taken so that nothing falls through; the drop itself is refused.
void acceptHover(QDragMoveEvent* event, QWidget* palette)
{
    // Drags without the layout payload format are left unaccepted. Drags from a widget whose
    // parent is this palette are forced to a move; all others keep their proposed action.
    if (!event->mimeData()->hasFormat(LayoutDragPayload::mimeType()))
        return;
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
    event->ignore();
}

void PaletteWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
