/*
 * Builds a fixed-size grid from a LayoutProfile and then keeps the editor's state: current,
 * counted and home screens (all counted from 1), menu type, soft-key flag and whether the layout
 * is saved. Placed icons are child widgets found again through icons(), which skips discarded
 * ones, so discarding an icon is how it leaves every later scan. Page-list slots switch, add and
 * remove screens and renumber icons. readFavorites and writeFavorites move icons and dock entries
 * through HomeScreenFiles and emit the signals that the page list and the soft-key options follow.
 * Icons removed by unticks wait in m_takenByUnticks until Undo, a read or a write.
 */
#include "HomeScreenGrid.h"

#include "GridGeometry.h"
#include "HomeScreenIcon.h"
#include "OutsidePicture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

// m_profile is a reference, so the profile must outlive the grid; m_files is built from the same
// profile.
HomeScreenGrid::HomeScreenGrid(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile), m_files(profile)
{
    setMinimumSize(profile.gridSize);
    setMaximumSize(profile.gridSize);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window,
                 QBrush(QPixmap(profile.gridBackground)
                            .scaled(profile.gridSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);

    m_navigationBar = new QLabel(this);
    m_navigationBar->setGeometry(profile.navigationBar);
    m_navigationBar->setFixedSize(profile.navigationBar.size());
    m_navigationBar->setAlignment(Qt::AlignCenter);
    // An invalid picture size in the profile falls back to the bar's own size.
    const QSize barPicture = profile.navigationBarPictureSize.isValid() ? profile.navigationBarPictureSize
                                                                        : profile.navigationBar.size();
    // A product without a bar (Delmor) names no picture.
    if (!profile.navigationBarPicture.isEmpty())
        m_navigationBar->setPixmap(QPixmap(profile.navigationBarPicture)
                                       .scaled(barPicture, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Labels and DockSlot entries are appended in the same order, so index i of m_dockSlotLabels
    // and m_dockSlots is the same slot; setDockSlot, redrawDock and applyMenuType rely on this.
    // The stored pixmap stays unscaled and is scaled each time it is shown.
    for (const LayoutDockSlot& dockSlot : profile.dockSlots) {
        auto* label = new QLabel(this);
        label->setGeometry(dockSlot.label);
        label->setAlignment(Qt::AlignCenter);
        m_dockSlotLabels.append(label);
        m_dockSlots.append({dockSlot.name, QPixmap(dockSlot.picture)});
        label->setPixmap(scaledDockImage(m_dockSlots.last().pixmap));
    }
    // Without a home picture m_homeLabel stays null, which applyMenuType checks.
    if (!profile.homePicture.isEmpty()) {
        m_homeLabel = new QLabel(this);
        m_homeLabel->setGeometry(profile.homeLabel);
        m_homeLabel->setAlignment(Qt::AlignCenter);
        m_homeLabel->setPixmap(scaledDockImage(QPixmap(profile.homePicture)));
    }
    // These labels are not kept: nothing changes them after construction.
    for (const LayoutPicture& picture : profile.barPictures) {
        auto* label = new QLabel(this);
        label->setGeometry(picture.rect);
        label->setFixedSize(picture.rect.size());
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(QPixmap(picture.picture)
                             .scaled(picture.rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // Created before any icon, so that icons lie above it.
    if (profile.fixedScreen > 0) {
        // fixedScreen is a screen number counted from 1; zero or less means there is no fixed
        // screen.
        m_fixedScreenLabel = new QLabel(this);
        m_fixedScreenLabel->setGeometry(profile.fixedScreenRect);
        m_fixedScreenLabel->setFixedSize(profile.fixedScreenRect.size());
        m_fixedScreenLabel->setAlignment(Qt::AlignCenter);
        m_fixedScreenLabel->setPixmap(
            QPixmap(profile.fixedScreenPicture)
                .scaled(profile.fixedScreenRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        m_fixedScreenLabel->setVisible(m_currentScreen == profile.fixedScreen);
        // It looks like any screen but takes no drop: the words say why.
        if (!profile.fixedScreenCaption.isEmpty()) {
            m_fixedScreenCaption = new QLabel(m_fixedScreenLabel);
            // The caption is a child of the label, so its coordinates are relative: for a label
            // 300 high it spans y 272 to 296 across the full width.
            m_fixedScreenCaption->setGeometry(0, profile.fixedScreenRect.height() - 28,
                                              profile.fixedScreenRect.width(), 24);
            m_fixedScreenCaption->setAlignment(Qt::AlignCenter);
            m_fixedScreenCaption->setWordWrap(true);
            m_fixedScreenCaption->setStyleSheet(QStringLiteral(
                "QLabel {background: transparent; color: rgb(190, 204, 222); font-size: 12px;}"));
        }
    }
    const LayoutScreenIndicators& indicators = profile.indicators;
    if (indicators.shown) {
        // One numbered label for each possible screen, hidden until layoutScreenIndicators shows
        // the first count of them.
        for (int k = 1; k <= profile.maxScreens; ++k) {
            auto* label = new QLabel(QString::number(k), this);
            label->setFixedSize(indicators.smallSize, indicators.smallSize);
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(indicatorStyle(indicators.picture));
            label->hide();
            m_indicators.append(label);
        }
    }
    // Computed here and again in resetToDefaults.
    m_cellPoints = GridGeometry::cellPoints(profile);
}

QString HomeScreenGrid::indicatorStyle(const QString& picture)
{
    return QStringLiteral("QLabel {background: transparent url(%1); border: none}").arg(picture);
}

void HomeScreenGrid::layoutScreenIndicators(int count)
{
    // The early return also covers a grid without indicators.
    if (m_indicators.isEmpty() || count < m_currentScreen)
        return;
    // Count is capped at the number of labels.
    count = std::min(count, int(m_indicators.size()));
    const LayoutScreenIndicators& look = m_profile.indicators;
    // Rounds up: count 4 gives 2 and count 5 gives 3, so with an odd count the middle indicator
    // belongs to the first half.
    const int firstHalf = (count + 1) / 2;
    for (int k = 1; k <= m_indicators.size(); ++k) {
        QLabel* label = m_indicators.at(k - 1);
        if (k > count) {
            label->hide();
            continue;
        }
        // The first half runs rightwards from firstX and the rest ends at lastX. With count 5: k 1
        // to 3 sit at firstX, firstX+step and firstX+2·step, k 4 at lastX−step and k 5 at lastX.
        const int base =
            k <= firstHalf ? look.firstX + look.step * (k - 1) : look.lastX - look.step * (count - k);
        const bool current = k == m_currentScreen;
        // Those after the large one make room for it.
        const int x = k > m_currentScreen ? base + look.largeSize - look.smallSize : base;
        const int size = current ? look.largeSize : look.smallSize;
        label->move(x, current ? look.largeY : look.smallY);
        label->setFixedSize(size, size);
        label->setStyleSheet(indicatorStyle(current ? look.currentPicture : look.picture));
        label->show();
    }
}

QString HomeScreenGrid::translated(const char* text) const
{
    // The context is the runtime class name, so a product's derived class name is used rather than
    // HomeScreenGrid.
    return QCoreApplication::translate(metaObject()->className(), text);
}

QPixmap HomeScreenGrid::scaledDockImage(const QPixmap& pixmap) const
{
    // Scaled to a square of dockImageSize, ignoring the aspect ratio.
    return pixmap.scaled(m_profile.dockImageSize, m_profile.dockImageSize, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

QList<HomeScreenIcon*> HomeScreenGrid::icons() const
{
    QList<HomeScreenIcon*> result;
    // Only direct children count, in their child order; discarded icons are skipped.
    for (QObject* child : children()) {
        auto* icon = qobject_cast<HomeScreenIcon*>(child);
        if (icon && !icon->isDiscarded())
            result.append(icon);
    }
    return result;
}

QString HomeScreenGrid::cellColumnText(int x) const
{
    // The four text helpers convert pixels to cell numbers through GridGeometry.
    return QString::number(GridGeometry::cellColumn(m_profile, x));
}

QString HomeScreenGrid::cellRowText(int y) const
{
    return QString::number(GridGeometry::cellRow(m_profile, y));
}

QString HomeScreenGrid::spanXText(int width) const
{
    return QString::number(GridGeometry::spanX(m_profile, width));
}

QString HomeScreenGrid::spanYText(int height) const
{
    return QString::number(GridGeometry::spanY(m_profile, height));
}

// --- catalogue ---------------------------------------------------------------

bool HomeScreenGrid::readCatalogue()
{
    return readCatalogue(m_profile.catalogueResource);
}

bool HomeScreenGrid::readCatalogue(const QString& path)
{
    // The flag follows the latest read, so a failed read marks the catalogue unloaded even after
    // an earlier success.
    m_catalogueLoaded = m_catalogue.read(path);
    return m_catalogueLoaded;
}

void HomeScreenGrid::addCatalogueEntry(const QString& name, const QString& packageName,
                                       const QString& className)
{
    m_catalogue.addImported(name, packageName, className);
}

void HomeScreenGrid::removeCatalogueEntry(const QString& name, const QString&, const QString&)
{
    // Icons are discarded only when the catalogue actually removed the name; the package and class
    // arguments are ignored.
    if (m_catalogue.remove(name))
        discardIcons([&](HomeScreenIcon* icon) { return icon->matchText() == name; });
}

QStringList HomeScreenGrid::removeImportedEntries(const QSet<QString>& kept)
{
    const QStringList names = m_catalogue.removeImportedExcept(kept);
    // The removed names become a set for lookup while the icons are scanned.
    const QSet<QString> gone(names.cbegin(), names.cend());
    discardIcons([&](HomeScreenIcon* icon) { return gone.contains(icon->matchText()); });
    return names;
}

QString HomeScreenGrid::displayTitle(const QString& name) const
{
    const QString source = m_profile.captionSource(name);
    // A null caption source keeps the name itself; any other source, an empty one included, goes
    // through translation.
    return source.isNull() ? name : translated(source.toUtf8().constData());
}

// --- screens -----------------------------------------------------------------

HomeScreenIcon* HomeScreenGrid::placeIcon(const QString& matchText, const QString& displayText,
                                          const QString& type, const QPixmap& pixmap, int screenIndex,
                                          const QPoint& position)
{
    // Right-press deletion goes to every icon, unless the profile limits it to applets, in which
    // case only the "appwidget" type gets it.
    HomeScreenIcon* icon = createIcon(matchText, displayText, type, pixmap);
    icon->setRightPressDeletes(!m_profile.rightPressDeletesAppletsOnly || type == QLatin1String("appwidget"));
    // A click with a false flag is handled in showTopLeftPos as a user deletion.
    connect(icon, &HomeScreenIcon::clicked, this, &HomeScreenGrid::showTopLeftPos);
    icon->setScreen(screenIndex);
    icon->setPosition(position.x(), position.y());
    icon->move(position);
    // screenIndex counts from 0 and m_currentScreen from 1: an icon on index 1 is visible while
    // screen 2 is current.
    icon->setVisible(screenIndex + 1 == m_currentScreen);
    return icon;
}

int HomeScreenGrid::discardIcons(const std::function<bool(HomeScreenIcon*)>& test)
{
    int count = 0;
    // The list is built before the loop, so discarding during it does not change what is iterated.
    for (HomeScreenIcon* icon : icons()) {
        if (test(icon)) {
            icon->discard();
            ++count;
        }
    }
    return count;
}

void HomeScreenGrid::updateVisibility()
{
    for (HomeScreenIcon* icon : icons())
        icon->setVisible(icon->screen() + 1 == m_currentScreen && !icon->isMoved());
    if (m_fixedScreenLabel)
        m_fixedScreenLabel->setVisible(m_currentScreen == m_profile.fixedScreen);
}

void HomeScreenGrid::singleScreenSelected(int n)
{
    // n is taken as is, without a check against the screen count.
    m_currentScreen = n;
    layoutScreenIndicators(m_screenCount);
    updateVisibility();
}

void HomeScreenGrid::addNewScreen()
{
    // At maxScreens nothing happens; otherwise the new last screen becomes current and screenAdded
    // gets its index counted from 0.
    if (m_screenCount >= m_profile.maxScreens)
        return;
    ++m_screenCount;
    m_currentScreen = m_screenCount;
    emit screenCountChanged(m_screenCount);
    screenAdded(m_screenCount - 1);
}

void HomeScreenGrid::removeExistScreen(int n)
{
    // Numbers outside 1 to count are ignored, and so is removing the only screen.
    if (n < 1 || n > m_screenCount || m_screenCount <= 1)
        return;
    // Icon screens count from 0 and n counts from 1. Removing n=2 of 4 discards icons on index 1
    // and moves indices 2 and 3 to 1 and 2; index 0 stays.
    for (HomeScreenIcon* icon : icons()) {
        if (icon->screen() + 1 == n)
            icon->discard();
        else if (icon->screen() >= n)
            icon->setScreen(icon->screen() - 1);
    }
    // The current screen steps back whenever it is past 1, whichever screen was removed.
    if (m_currentScreen > 1)
        --m_currentScreen;
    --m_screenCount;
    emit screenCountChanged(m_screenCount);
    // The home mark stays on the same screen, or goes to the first when its
    // screen is gone, as the page list shows it.
    const int home = m_homeScreen > n ? m_homeScreen - 1 : (m_homeScreen == n ? 1 : m_homeScreen);
    // Home 3 with screen 2 removed becomes 2, home 2 becomes 1, and home 1 with screen 3 removed
    // stays 1; configHomeScreen runs only on a change.
    if (home != m_homeScreen)
        configHomeScreen(home);
}

bool HomeScreenGrid::slotScreenEmpty(int n) const
{
    const QList<HomeScreenIcon*> placed = icons();
    // n counts from 1; moved icons do not make a screen non-empty.
    return std::none_of(placed.cbegin(), placed.cend(),
                        [n](HomeScreenIcon* icon) { return icon->screen() + 1 == n && !icon->isMoved(); });
}

void HomeScreenGrid::configHomeScreen(int n)
{
    // Clamped to 1 through count: 0 gives 1, and 7 with 4 screens gives 4. The signal is emitted
    // even when the value is unchanged.
    m_homeScreen = std::clamp(n, 1, m_screenCount);
    emit homeScreenChanged(m_homeScreen);
}

void HomeScreenGrid::removeUncheckedApplet(QString name, bool on)
{
    // Ticking only clears the hidden mark; icons come back only through putBackUntickedIcons.
    if (on) {
        m_unticked.remove(name);
        return;
    }
    // Every icon of that name is discarded, but only non-moved ones are kept for Undo, with their
    // current pixmap.
    m_unticked.insert(name);
    discardIcons([&](HomeScreenIcon* icon) {
        if (icon->matchText() != name)
            return false;
        if (!icon->isMoved())
            m_takenByUnticks.append({itemOf(icon), icon->pixmap()});
        return true;
    });
}

void HomeScreenGrid::putBackUntickedIcons()
{
    // std::exchange empties the list before the loop, so icons that stay off are dropped from Undo
    // for good.
    for (const TakenIcon& taken : std::exchange(m_takenByUnticks, {})) {
        const HomeScreenItem& item = taken.item;
        const std::optional<QPoint> cell = cellToPutBack(item);
        // Left out, or in another place: the layout is no longer the one written.
        if (cell != item.position)
            m_saved = false;
        if (!cell)
            continue;
        HomeScreenIcon* icon =
            placeIcon(item.name, displayTitle(item.name), item.kind, taken.pixmap, item.screen, *cell);
        icon->setLinkUri(item.linkUri);
        icon->setLinkIcon(item.linkIcon);
    }
}

std::optional<QPoint> HomeScreenGrid::cellToPutBack(const HomeScreenItem& item) const
{
    // Still hidden, or on a screen removed since: it stays off.
    if (m_unticked.contains(item.name) || item.screen >= m_screenCount)
        return std::nullopt;
    QList<HomeScreenIcon*> onScreen;
    for (HomeScreenIcon* icon : icons()) {
        // Moved icons count neither for the single-placement test nor as occupying cells.
        if (icon->isMoved())
            continue;
        // Placed again since, where an application stands once.
        if (m_profile.onePlacementPerApplication && icon->matchText() == item.name &&
            icon->type() == item.kind)
            return std::nullopt;
        if (icon->screen() == item.screen)
            onScreen.append(icon);
    }
    // The search starts at the old cell and uses the icon's size in cells against the cells taken
    // on its own screen.
    return GridGeometry::findFreeCell(m_profile, item.position,
                                      GridGeometry::countedSize(m_profile, item.pictureSize),
                                      occupiedCells(onScreen));
}

void HomeScreenGrid::showTopLeftPos(HomeScreenIcon* icon, bool flag)
{
    // A true flag is ignored; a false one marks the layout unsaved and then calls the product's
    // hook.
    if (flag)
        return;
    m_saved = false;
    iconDeletedByUser(icon);
}

// --- soft keys and dock --------------------------------------------------------

void HomeScreenGrid::slotMenuType(int type)
{
    // A change of what the dock writes is an unsaved edit; the same value
    // coming back from the panel after a read is not.
    if (type != m_menuType)
        m_saved = false;
    m_menuType = type;
    // The dock is redrawn even when the type did not change.
    applyMenuType();
}

void HomeScreenGrid::slotChangeLayout(bool on)
{
    // As with the menu type, only a real change counts as an unsaved edit.
    if (on != m_changeSoftKey)
        m_saved = false;
    m_changeSoftKey = on;
}

void HomeScreenGrid::applyMenuType()
{
    // Type 0 shows all slots and the home picture, 1 hides the slots and shows
    // singleKeyHomePicture, and 2 hides both; any other value leaves the labels as they are.
    switch (m_menuType) {
    case 0:
        for (int i = 0; i < m_dockSlotLabels.size(); ++i) {
            m_dockSlotLabels.at(i)->setPixmap(scaledDockImage(m_dockSlots.at(i).pixmap));
            m_dockSlotLabels.at(i)->show();
        }
        if (m_homeLabel) {
            m_homeLabel->setPixmap(scaledDockImage(QPixmap(m_profile.homePicture)));
            m_homeLabel->show();
        }
        break;
    case 1:
        for (QLabel* label : qAsConst(m_dockSlotLabels))
            label->hide();
        if (m_homeLabel) {
            m_homeLabel->setPixmap(scaledDockImage(QPixmap(m_profile.singleKeyHomePicture)));
            m_homeLabel->show();
        }
        break;
    case 2:
        for (QLabel* label : qAsConst(m_dockSlotLabels))
            label->hide();
        if (m_homeLabel)
            m_homeLabel->hide();
        break;
    default:
        break;
    }
}

void HomeScreenGrid::redrawDock()
{
    // Redraws each slot from its stored unscaled pixmap.
    for (int i = 0; i < m_dockSlotLabels.size(); ++i)
        m_dockSlotLabels.at(i)->setPixmap(scaledDockImage(m_dockSlots.at(i).pixmap));
}

void HomeScreenGrid::setDockSlot(int slot, const QString& name, const QPixmap& pixmap)
{
    // slot must be a valid index into both vectors.
    m_dockSlots[slot] = {name, pixmap};
    m_dockSlotLabels.at(slot)->setPixmap(scaledDockImage(pixmap));
}

void HomeScreenGrid::handlePress(Qt::MouseButton button, const QPoint& pos)
{
    // Only right presses at or below dockPressMinY are handled; the first slot whose inclusive x
    // range holds the press wins.
    if (button != Qt::RightButton || pos.y() < m_profile.dockPressMinY)
        return;
    for (int i = 0; i < m_profile.dockSlots.size(); ++i) {
        const LayoutDockSlot& dockSlot = m_profile.dockSlots.at(i);
        if (pos.x() >= dockSlot.pressLeft && pos.x() <= dockSlot.pressRight) {
            // Restoring changes what the dock writes: an edit like any other.
            if (m_dockSlots.at(i).name != dockSlot.name)
                m_saved = false;
            // The slot is always reset to the profile's name and picture; it counts as unsaved
            // only when the name differs.
            setDockSlot(i, dockSlot.name, QPixmap(dockSlot.picture));
            return;
        }
    }
}

void HomeScreenGrid::mousePressEvent(QMouseEvent* event)
{
    handlePress(event->button(), event->pos());
}

// --- files -------------------------------------------------------------------

DesktopConfig HomeScreenGrid::desktopConfig() const
{
    // The four values that go to desktop_config.xml, in the order DesktopConfig takes them.
    return DesktopConfig{m_screenCount, m_homeScreen, m_menuType, m_changeSoftKey};
}

HomeScreenItem HomeScreenGrid::itemOf(const HomeScreenIcon* icon)
{
    // A snapshot of the icon that is used both for writing and for Undo.
    HomeScreenItem item;
    item.name = icon->matchText();
    item.kind = icon->type();
    item.screen = icon->screen();
    item.position = icon->position();
    item.pictureSize = icon->pixmapSize();
    item.linkUri = icon->linkUri();
    item.linkIcon = icon->linkIcon();
    return item;
}

bool HomeScreenGrid::readDesktopConfig(ScreensFile screens)
{
    // config starts from the current values; when readScreens fails, nothing on the grid is
    // changed.
    DesktopConfig config = desktopConfig();
    if (!m_files.readScreens(config, screens))
        return false;
    m_screenCount = config.screenCount;
    m_homeScreen = config.homeScreen;
    m_menuType = config.menuType;
    m_changeSoftKey = config.changeSoftKey;
    applyMenuType();
    // If the screen count shrank below the current screen, the last screen becomes current.
    if (m_screenCount < m_currentScreen) {
        m_currentScreen = m_screenCount;
        updateVisibility();
    }
    // The page list gets the count and home first; configHomeScreen then clamps home to the new
    // count, and the soft-key values go to the options last.
    emit configScrollFromBackgroundFile(m_screenCount, m_homeScreen);
    configHomeScreen(m_homeScreen);
    emit screenCountChanged(m_screenCount);
    emit signalParseMenuType(m_menuType);
    emit signalParseChangeLayout(m_changeSoftKey);
    return true;
}

bool HomeScreenGrid::writeDesktopConfig()
{
    return m_files.writeDesktopConfig(desktopConfig());
}

bool HomeScreenGrid::readFavorites(const QString& path, ScreensFile screens)
{
    // Where the profile asks for it, a file that cannot be read leaves the
    // screens as they were; otherwise they are emptied first, whatever follows.
    HomeScreenLayout layout;
    // The file is read into a local layout before anything on screen changes.
    const bool read = m_files.readFavorites(path, m_catalogue, &layout);
    if (!read && m_profile.failedReadKeepsLayout)
        return false;
    // All icons and pending Undo entries are dropped and the screen settings re-read even when the
    // favorites read failed; the result of readDesktopConfig is ignored, so a failed settings read
    // keeps the previous values.
    discardIcons([](HomeScreenIcon*) { return true; });
    m_takenByUnticks.clear();
    readDesktopConfig(screens);
    if (!read)
        return false;
    // Taken after readDesktopConfig, so only items past the stored count can raise it.
    const int countBefore = m_screenCount;
    for (const HomeScreenItem& item : qAsConst(layout.items)) {
        HomeScreenIcon* icon = placeIcon(item.name, displayTitle(item.name), item.kind, readOutsidePixmap(item.picture),
                                         item.screen, item.position);
        icon->setLinkUri(item.linkUri);
        icon->setLinkIcon(item.linkIcon);
        // An item on index 5 raises the count to 6; maxScreens is not applied here.
        if (m_screenCount <= item.screen)
            m_screenCount = item.screen + 1;
        // Emitted once for each item, so a name placed twice is reported twice.
        emit appletChanged(item.name, true);
    }
    // Dock entries from the file replace the slots they name.
    for (const HomeScreenDockEntry& entry : qAsConst(layout.dock))
        setDockSlot(entry.slot, entry.name, readOutsidePixmap(entry.picture));
    m_saved = true;
    // Entries on screens past the stored count raise it: the page list and
    // the wallpaper page must show the same count as the next save writes.
    if (m_screenCount != countBefore) {
        emit configScrollFromBackgroundFile(m_screenCount, m_homeScreen);
        emit screenCountChanged(m_screenCount);
    }
    // Indicators are laid out again for the final count.
    layoutScreenIndicators(m_screenCount);
    return true;
}

bool HomeScreenGrid::writeFavorites(const QString& path)
{
    QList<HomeScreenItem> items;
    for (HomeScreenIcon* icon : icons()) {
        // Moved icons are left out of the file.
        if (!icon->isMoved())
            items.append(itemOf(icon));
    }
    QStringList dockNames;
    for (const DockSlot& slot : qAsConst(m_dockSlots))
        dockNames.append(slot.name);
    if (!m_files.writeFavorites(path, m_catalogue, m_catalogueLoaded, items, dockNames, desktopConfig()))
        return false;
    // Only after a successful write is the layout marked saved and Undo emptied.
    m_saved = true;
    m_takenByUnticks.clear();
    emit resetScrollSaveFlag();
    return true;
}

void HomeScreenGrid::resetToDefaults()
{
    // Icons are left untouched; only the settings return to the profile's defaults.
    m_currentScreen = 1;
    m_screenCount = m_profile.defaultScreenCount;
    m_homeScreen = m_profile.defaultHomeScreen;
    m_saved = true;
    // readCatalogue already sets the flag; the assignment repeats the same result.
    m_catalogueLoaded = readCatalogue();
    m_changeSoftKey = false;
    m_menuType = 0;
    m_cellPoints = GridGeometry::cellPoints(m_profile);
}

void HomeScreenGrid::loadDefaultLayout()
{
    resetToDefaults();
    // The result is ignored; unless the profile keeps the layout on a failed read, the screens are
    // emptied anyway.
    readFavorites(m_profile.defaultLayoutResource, ScreensFile::MayBeMissing);
    // Needed because resetToDefaults made screen 1 current without updating the existing icons.
    updateVisibility();
}

void HomeScreenGrid::retranslate()
{
    for (HomeScreenIcon* icon : icons()) {
        // Titles are recomputed from the catalogue name, and each icon then updates its own texts.
        icon->setDisplayText(displayTitle(icon->matchText()));
        icon->retranslate();
    }
    for (QLabel* label : qAsConst(m_dockSlotLabels))
        label->setToolTip(translated("Right-click restore default"));
    if (m_fixedScreenCaption)
        m_fixedScreenCaption->setText(translated(m_profile.fixedScreenCaption.toUtf8().constData()));
}

void HomeScreenGrid::changeEvent(QEvent* event)
{
    // On a language change the texts are redone first; the base class still handles every event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
