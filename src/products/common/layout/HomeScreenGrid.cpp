#include "HomeScreenGrid.h"

#include "AppGlobals.h"
#include "BackgroundConfigFile.h"
#include "DesktopConfigFile.h"
#include "FavoritesReader.h"
#include "FavoritesWriter.h"
#include "GridGeometry.h"
#include "HomeScreenIcon.h"
#include "Log.h"
#include "OutsidePicture.h"
#include "PaletteIcon.h"
#include "SafeName.h"
#include "UserPrompt.h"
#include "XmlReport.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <limits>

HomeScreenGrid::HomeScreenGrid(const LayoutProfile& profile, QWidget* parent)
    : QWidget(parent), m_profile(profile)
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
    const QSize barPicture = profile.navigationBarPictureSize.isValid() ? profile.navigationBarPictureSize
                                                                        : profile.navigationBar.size();
    // A product without a bar (Delmor) names no picture.
    if (!profile.navigationBarPicture.isEmpty())
        m_navigationBar->setPixmap(QPixmap(profile.navigationBarPicture)
                                       .scaled(barPicture, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    for (const LayoutDockSlot& dockSlot : profile.dockSlots) {
        auto* label = new QLabel(this);
        label->setGeometry(dockSlot.label);
        label->setAlignment(Qt::AlignCenter);
        m_dockSlotLabels.append(label);
        m_dockSlots.append({dockSlot.name, QPixmap(dockSlot.picture)});
        label->setPixmap(scaledDockImage(m_dockSlots.last().pixmap));
    }
    if (!profile.homePicture.isEmpty()) {
        m_homeLabel = new QLabel(this);
        m_homeLabel->setGeometry(profile.homeLabel);
        m_homeLabel->setAlignment(Qt::AlignCenter);
        m_homeLabel->setPixmap(scaledDockImage(QPixmap(profile.homePicture)));
    }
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
        for (int k = 1; k <= profile.maxScreens; ++k) {
            auto* label = new QLabel(QString::number(k), this);
            label->setFixedSize(indicators.smallSize, indicators.smallSize);
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(indicatorStyle(indicators.picture));
            label->hide();
            m_indicators.append(label);
        }
    }
    m_cellPoints = GridGeometry::cellPoints(profile);
}

QString HomeScreenGrid::indicatorStyle(const QString& picture)
{
    return QStringLiteral("QLabel {background: transparent url(%1); border: none}").arg(picture);
}

void HomeScreenGrid::layoutScreenIndicators(int count)
{
    if (m_indicators.isEmpty() || count < m_currentScreen)
        return;
    count = std::min(count, int(m_indicators.size()));
    const LayoutScreenIndicators& look = m_profile.indicators;
    const int firstHalf = (count + 1) / 2;
    for (int k = 1; k <= m_indicators.size(); ++k) {
        QLabel* label = m_indicators.at(k - 1);
        if (k > count) {
            label->hide();
            continue;
        }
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
    return QCoreApplication::translate(metaObject()->className(), text);
}

QPixmap HomeScreenGrid::scaledDockImage(const QPixmap& pixmap) const
{
    return pixmap.scaled(m_profile.dockImageSize, m_profile.dockImageSize, Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

QList<HomeScreenIcon*> HomeScreenGrid::icons() const
{
    QList<HomeScreenIcon*> result;
    for (QObject* child : children()) {
        auto* icon = qobject_cast<HomeScreenIcon*>(child);
        if (icon && !icon->isDiscarded())
            result.append(icon);
    }
    return result;
}

QString HomeScreenGrid::cellColumnText(int x) const
{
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
    if (m_catalogue.remove(name))
        discardIcons([&](HomeScreenIcon* icon) { return icon->matchText() == name; });
}

QStringList HomeScreenGrid::removeImportedEntries(const QSet<QString>& kept)
{
    const QStringList names = m_catalogue.removeImportedExcept(kept);
    const QSet<QString> gone(names.cbegin(), names.cend());
    discardIcons([&](HomeScreenIcon* icon) { return gone.contains(icon->matchText()); });
    return names;
}

QString HomeScreenGrid::displayTitle(const QString& name) const
{
    const QString source = m_profile.captionSource(name);
    return source.isNull() ? name : translated(source.toUtf8().constData());
}

// --- screens -----------------------------------------------------------------

HomeScreenIcon* HomeScreenGrid::placeIcon(const QString& matchText, const QString& displayText,
                                          const QString& type, const QPixmap& pixmap, int screenIndex,
                                          const QPoint& position)
{
    HomeScreenIcon* icon = createIcon(matchText, displayText, type, pixmap);
    icon->setRightPressDeletes(!m_profile.rightPressDeletesAppletsOnly || type == QLatin1String("appwidget"));
    connect(icon, &HomeScreenIcon::clicked, this, &HomeScreenGrid::showTopLeftPos);
    icon->setScreen(screenIndex);
    icon->setPosition(position.x(), position.y());
    icon->move(position);
    icon->setVisible(screenIndex + 1 == m_currentScreen);
    return icon;
}

int HomeScreenGrid::discardIcons(const std::function<bool(HomeScreenIcon*)>& test)
{
    int count = 0;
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
    m_currentScreen = n;
    layoutScreenIndicators(m_screenCount);
    updateVisibility();
}

void HomeScreenGrid::addNewScreen()
{
    if (m_screenCount >= m_profile.maxScreens)
        return;
    ++m_screenCount;
    m_currentScreen = m_screenCount;
    emit screenCountChanged(m_screenCount);
    screenAdded(m_screenCount - 1);
}

void HomeScreenGrid::removeExistScreen(int n)
{
    if (n < 1 || n > m_screenCount || m_screenCount <= 1)
        return;
    for (HomeScreenIcon* icon : icons()) {
        if (icon->screen() + 1 == n)
            icon->discard();
        else if (icon->screen() >= n)
            icon->setScreen(icon->screen() - 1);
    }
    if (m_currentScreen > 1)
        --m_currentScreen;
    --m_screenCount;
    emit screenCountChanged(m_screenCount);
    // The home mark stays on the same screen, or goes to the first when its
    // screen is gone, as the page list shows it.
    const int home = m_homeScreen > n ? m_homeScreen - 1 : (m_homeScreen == n ? 1 : m_homeScreen);
    if (home != m_homeScreen)
        configHomeScreen(home);
}

bool HomeScreenGrid::slotScreenEmpty(int n) const
{
    const QList<HomeScreenIcon*> placed = icons();
    return std::none_of(placed.cbegin(), placed.cend(),
                        [n](HomeScreenIcon* icon) { return icon->screen() + 1 == n && !icon->isMoved(); });
}

void HomeScreenGrid::configHomeScreen(int n)
{
    m_homeScreen = std::clamp(n, 1, m_screenCount);
    emit homeScreenChanged(m_homeScreen);
}

void HomeScreenGrid::removeUncheckedApplet(QString name, bool on)
{
    // The menu took the entry away: the home screens no longer hold its
    // icons, and an Undo of the menu does not bring them back.
    if (!on && discardIcons([&](HomeScreenIcon* icon) { return icon->matchText() == name; }) > 0)
        m_saved = false;
}

void HomeScreenGrid::showTopLeftPos(HomeScreenIcon* icon, bool flag)
{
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
    applyMenuType();
}

void HomeScreenGrid::slotChangeLayout(bool on)
{
    if (on != m_changeSoftKey)
        m_saved = false;
    m_changeSoftKey = on;
}

void HomeScreenGrid::applyMenuType()
{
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
    for (int i = 0; i < m_dockSlotLabels.size(); ++i)
        m_dockSlotLabels.at(i)->setPixmap(scaledDockImage(m_dockSlots.at(i).pixmap));
}

void HomeScreenGrid::setDockSlot(int slot, const QString& name, const QPixmap& pixmap)
{
    m_dockSlots[slot] = {name, pixmap};
    m_dockSlotLabels.at(slot)->setPixmap(scaledDockImage(pixmap));
}

void HomeScreenGrid::handlePress(Qt::MouseButton button, const QPoint& pos)
{
    if (button != Qt::RightButton || pos.y() < m_profile.dockPressMinY)
        return;
    for (int i = 0; i < m_profile.dockSlots.size(); ++i) {
        const LayoutDockSlot& dockSlot = m_profile.dockSlots.at(i);
        if (pos.x() >= dockSlot.pressLeft && pos.x() <= dockSlot.pressRight) {
            // Restoring changes what the dock writes: an edit like any other.
            if (m_dockSlots.at(i).name != dockSlot.name)
                m_saved = false;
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

QString HomeScreenGrid::desktopConfigPath() const
{
    return tmpDir + QLatin1Char('/') + m_profile.desktopConfigFileName;
}

QString HomeScreenGrid::backgroundConfigPath() const
{
    // A name an opened package gave the wallpaper page's file counts only as
    // a plain name in the working tree.
    const QString* former = m_profile.backgroundFormerName;
    const QString name = former && !former->isEmpty() && isSafeFileName(*former)
                             ? *former
                             : m_profile.backgroundConfigFileName;
    return tmpDir + QLatin1Char('/') + name;
}

bool HomeScreenGrid::readBackgroundScreens(DesktopConfig& config) const
{
    const BackgroundConfigRead read = BackgroundConfigFile::read(backgroundConfigPath());
    if (!read.ok)
        return false;
    if (read.root != QLatin1String("screen-display")) {
        reportLine(QStringLiteral("Error: Not a background-display file"));
        return false;
    }
    // A missing attribute reads as 0; clamp() brings both into range.
    config.screenCount = read.desktopNum.value_or(0);
    config.homeScreen = std::min(read.homeIndex.value_or(0), std::numeric_limits<int>::max() - 1) + 1;
    return true;
}

bool HomeScreenGrid::readDesktopConfig(ScreensFile screens)
{
    DesktopConfig config{m_screenCount, m_homeScreen, m_menuType, m_changeSoftKey};
    const bool inBackground = m_profile.keepsScreensInBackground();
    if (screens == ScreensFile::MayBeMissing &&
        !QFileInfo::exists(inBackground ? backgroundConfigPath() : desktopConfigPath()))
        return false;
    const bool read = inBackground ? readBackgroundScreens(config)
                                   : DesktopConfigFile::read(desktopConfigPath(), config);
    if (!read)
        return false;
    // A damaged file must not leave the editor with no screens or a home
    // screen past the last one.
    config.clamp(m_profile.maxScreens);
    m_screenCount = config.screenCount;
    m_homeScreen = config.homeScreen;
    m_menuType = config.menuType;
    m_changeSoftKey = config.changeSoftKey;
    applyMenuType();
    if (m_screenCount < m_currentScreen) {
        m_currentScreen = m_screenCount;
        updateVisibility();
    }
    emit configScrollFromBackgroundFile(m_screenCount, m_homeScreen);
    configHomeScreen(m_homeScreen);
    emit screenCountChanged(m_screenCount);
    emit signalParseMenuType(m_menuType);
    emit signalParseChangeLayout(m_changeSoftKey);
    return true;
}

bool HomeScreenGrid::writeDesktopConfig()
{
    return DesktopConfigFile::write(desktopConfigPath(),
                                    DesktopConfig{m_screenCount, m_homeScreen, m_menuType, m_changeSoftKey},
                                    m_profile.desktopConfigSoftKeys);
}

bool HomeScreenGrid::readFavorites(const QString& path, ScreensFile screens)
{
    // Where the profile asks for it, a file that cannot be read leaves the
    // screens as they were; otherwise they are emptied first, whatever follows.
    FavoritesReader reader(m_profile, m_catalogue);
    const bool keep = m_profile.failedReadKeepsLayout;
    if (keep && !reader.read(path))
        return false;
    discardIcons([](HomeScreenIcon*) { return true; });
    readDesktopConfig(screens);
    if (!keep && !reader.read(path))
        return false;
    const int countBefore = m_screenCount;
    for (const HomeScreenItem& item : reader.layout().items) {
        HomeScreenIcon* icon = placeIcon(item.name, displayTitle(item.name), item.kind, readOutsidePixmap(item.picture),
                                         item.screen, item.position);
        icon->setLinkUri(item.linkUri);
        icon->setLinkIcon(item.linkIcon);
        if (m_screenCount <= item.screen)
            m_screenCount = item.screen + 1;
        emit appletChanged(item.name, true);
    }
    for (const HomeScreenDockEntry& entry : reader.layout().dock)
        setDockSlot(entry.slot, entry.name, readOutsidePixmap(entry.picture));
    m_saved = true;
    // Entries on screens past the stored count raise it: the page list and
    // the wallpaper page must show the same count as the next save writes.
    if (m_screenCount != countBefore) {
        emit configScrollFromBackgroundFile(m_screenCount, m_homeScreen);
        emit screenCountChanged(m_screenCount);
    }
    layoutScreenIndicators(m_screenCount);
    return true;
}

bool HomeScreenGrid::writeFavorites(const QString& path)
{
    QList<HomeScreenItem> items;
    for (HomeScreenIcon* icon : icons()) {
        if (icon->isMoved())
            continue;
        HomeScreenItem item;
        item.name = icon->matchText();
        item.kind = icon->type();
        item.screen = icon->screen();
        item.position = icon->position();
        item.pictureSize = icon->pixmapSize();
        item.linkUri = icon->linkUri();
        item.linkIcon = icon->linkIcon();
        items.append(item);
    }
    QStringList dockNames;
    for (const DockSlot& slot : qAsConst(m_dockSlots))
        dockNames.append(slot.name);
    const FavoritesWriter writer(m_profile, m_catalogue, m_catalogueLoaded);
    if (!writer.write(path, items, dockNames, m_menuType) ||
        (!m_profile.keepsScreensInBackground() && !writeDesktopConfig()))
        return false;
    m_saved = true;
    emit resetScrollSaveFlag();
    return true;
}

void HomeScreenGrid::resetToDefaults()
{
    m_currentScreen = 1;
    m_screenCount = m_profile.defaultScreenCount;
    m_homeScreen = m_profile.defaultHomeScreen;
    m_saved = true;
    m_catalogueLoaded = readCatalogue();
    m_changeSoftKey = false;
    m_menuType = 0;
    m_cellPoints = GridGeometry::cellPoints(m_profile);
}

void HomeScreenGrid::loadDefaultLayout()
{
    resetToDefaults();
    readFavorites(m_profile.defaultLayoutResource, ScreensFile::MayBeMissing);
    updateVisibility();
}

// --- placement and drops -------------------------------------------------------

QList<QPoint> HomeScreenGrid::occupiedCells(const QList<HomeScreenIcon*>& list) const
{
    QList<QRect> footprints;
    for (HomeScreenIcon* icon : list)
        footprints.append(QRect(icon->position(), GridGeometry::countedSize(m_profile, icon->pixmapSize())));
    return GridGeometry::occupiedCells(m_profile, footprints);
}

QList<QPoint> HomeScreenGrid::cellsByDistance(const QPoint& p) const
{
    return GridGeometry::cellsByDistance(m_profile, p);
}

bool HomeScreenGrid::isAreaFree(const QRect& area, const QList<QPoint>& occupied)
{
    return GridGeometry::isAreaFree(area, occupied);
}

bool HomeScreenGrid::findFreeCell(QPoint& topLeft, const QPixmap& picture) const
{
    if (m_currentScreen == m_profile.fixedScreen)
        return false;
    QList<HomeScreenIcon*> shown;
    for (HomeScreenIcon* icon : icons()) {
        if (icon->screen() + 1 == m_currentScreen && !icon->isMoved() &&
            (!icon->isHidden() || m_profile.movedIconHoldsItsCells))
            shown.append(icon);
    }
    const auto cell = GridGeometry::findFreeCell(
        m_profile, topLeft, GridGeometry::countedSize(m_profile, picture.size()), occupiedCells(shown));
    qCDebug(lcProducts) << "free cell for" << picture.size() << "near" << topLeft << ":"
                        << (cell ? *cell : QPoint());
    if (!cell)
        return false;
    topLeft = *cell;
    return true;
}

HomeScreenGrid::DropResult HomeScreenGrid::handleDragMove(const QMimeData* mime, const QPoint& pos,
                                                          QObject* source, Qt::DropAction proposed)
{
    const bool overDock = pos.y() >= m_profile.dockFeedbackMinY && pos.y() <= m_profile.dockFeedbackMaxY;
    for (int i = 0; i < m_dockSlotLabels.size(); ++i) {
        m_dockSlotLabels.at(i)->setPixmap(
            scaledDockImage(overDock ? QPixmap(m_profile.dockEditPicture) : m_dockSlots.at(i).pixmap));
    }
    DropResult result;
    if (!mime || !mime->hasFormat(LayoutDragPayload::mimeType()) || !isOwnDrag(source))
        return result;
    result.accepted = true;
    result.action = (source && source->parent() == this) ? Qt::MoveAction : proposed;
    return result;
}

HomeScreenGrid::DropResult HomeScreenGrid::handleDrop(const QMimeData* mime, const QPoint& pos,
                                                      QObject* source, Qt::DropAction proposed)
{
    DropResult result;
    LayoutDragPayload payload;
    if (!isOwnDrag(source) || !LayoutDragPayload::fromMimeData(mime, payload))
        return result;
    qCDebug(lcProducts) << "drop" << payload.displayText << payload.matchText << "at" << pos;
    const QPoint topLeft = pos - payload.hotSpot;
    auto* ownSource = qobject_cast<HomeScreenIcon*>(source);
    if (ownSource && ownSource->parent() != this)
        ownSource = nullptr;

    // A placed icon carries its own kind (a link read from a package is in no
    // catalogue); anything else must be a catalogue name, or the favorites
    // file could not name its element.
    const QString kind = ownSource ? ownSource->type() : m_catalogue.kindOf(payload.matchText);
    if (kind.isEmpty()) {
        qCDebug(lcProducts) << "Error: dropped name not in the catalogue:" << payload.matchText;
        return result;
    }

    auto* entry = qobject_cast<PaletteIcon*>(source);
    if (entry && !entry->isChecked()) {
        const QMap<QMessageBox::StandardButton, QString> texts{{QMessageBox::Ok, translated("OK")},
                                                               {QMessageBox::Cancel, translated("Cancel")}};
        const auto answer = UserPrompt::instance()->question(
            nullptr, QString(),
            translated("The applet need to be loaded first.Are you sure to load the applet?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, texts, QMessageBox::Question);
        if (answer == QMessageBox::Cancel)
            return result;
    }

    // A refused drop is no edit: the layout stays as it was, saved or not,
    // and the menu entry is ticked only when the drop places it.
    if (m_profile.hasDock() && pos.y() >= m_profile.dockBoundaryY) {
        const bool repeated =
            std::any_of(m_dockSlots.cbegin(), m_dockSlots.cend(),
                        [&](const DockSlot& slot) { return slot.name == payload.matchText; });
        if (repeated) {
            redrawDock();
            UserPrompt::instance()->warning(nullptr, translated("Custom menu"),
                                            translated("Menu items can\xe2\x80\x99t be repeated."));
            return result;
        }
        emit appletChanged(payload.matchText, true);
        setDockSlot(m_profile.dockSlotAtX(pos.x()), payload.matchText, payload.pixmap);
        redrawDock();
        m_saved = false;
        return result;
    }

    if (dropSpecial(payload, kind, ownSource, proposed, result)) {
        emit appletChanged(payload.matchText, true);
        m_saved = false;
        return result;
    }

    QPoint cell = topLeft;
    if (!findFreeCell(cell, payload.pixmap)) {
        UserPrompt::instance()->warning(nullptr, translated("Desktop"),
                                        translated("No more room on this Home screen."));
        return result;
    }
    emit appletChanged(payload.matchText, true);
    if (m_profile.onePlacementPerApplication) {
        // An earlier icon the user never pressed gives way; the icon being
        // moved is closed with the other moved ones below.
        discardIcons([&](HomeScreenIcon* placed) {
            return placed != ownSource && !placed->wasPressed() && placed->matchText() == payload.matchText &&
                   placed->type() == QLatin1String("favorite");
        });
    }
    HomeScreenIcon* icon =
        placeIcon(payload.matchText, payload.displayText, kind, payload.pixmap, m_currentScreen - 1, cell);
    if (ownSource) {
        icon->setLinkUri(ownSource->linkUri());
        icon->setLinkIcon(ownSource->linkIcon());
    }
    icon->show();
    result.accepted = true;
    result.action = ownSource ? Qt::MoveAction : proposed;
    discardIcons([](HomeScreenIcon* placed) { return placed->isMoved(); });
    m_saved = false;
    return result;
}

bool HomeScreenGrid::dropSpecial(const LayoutDragPayload&, const QString&, HomeScreenIcon*, Qt::DropAction,
                                 DropResult&)
{
    return false;
}

void HomeScreenGrid::iconDeletedByUser(HomeScreenIcon*) {}

void HomeScreenGrid::screenAdded(int) {}

bool HomeScreenGrid::isOwnDrag(const QObject* source)
{
    // Another program's drag has no source here; a payload in the right
    // format alone could name anything.
    return qobject_cast<const PaletteIcon*>(source) || qobject_cast<const HomeScreenIcon*>(source);
}

void HomeScreenGrid::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(LayoutDragPayload::mimeType()) || !isOwnDrag(event->source()))
        return;
    if (event->source() && event->source()->parent() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void HomeScreenGrid::dragMoveEvent(QDragMoveEvent* event)
{
    const DropResult result =
        handleDragMove(event->mimeData(), event->pos(), event->source(), event->proposedAction());
    if (!result.accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(result.action);
    event->accept();
}

void HomeScreenGrid::dropEvent(QDropEvent* event)
{
    const DropResult result =
        handleDrop(event->mimeData(), event->pos(), event->source(), event->proposedAction());
    if (!result.accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(result.action);
    event->accept();
}

void HomeScreenGrid::retranslate()
{
    for (HomeScreenIcon* icon : icons()) {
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
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
