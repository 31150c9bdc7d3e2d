// HomeScreenGrid: finding room for an icon, and taking drags and drops.

#include "HomeScreenGrid.h"

#include "GridGeometry.h"
#include "HomeScreenIcon.h"
#include "Log.h"
#include "PaletteIcon.h"
#include "UserPrompt.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

#include <algorithm>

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
    // The fixed screen (counted from 1, 0 for none) takes no drop, so there is never room for a
    // new icon on it.
    if (m_currentScreen == m_profile.fixedScreen)
        return false;
    QList<HomeScreenIcon*> shown;
    for (HomeScreenIcon* icon : icons()) {
        // icon->screen() counts from 0 and m_currentScreen from 1, so an icon on screen 0 counts
        // while screen 1 is shown. A dragged icon is hidden but not yet marked moved while its own
        // drop runs, so its cells stay taken only when movedIconHoldsItsCells is set.
        if (icon->screen() + 1 == m_currentScreen && !icon->isMoved() &&
            (!icon->isHidden() || m_profile.movedIconHoldsItsCells))
            shown.append(icon);
    }
    const auto cell = GridGeometry::findFreeCell(
        m_profile, topLeft, GridGeometry::countedSize(m_profile, picture.size()), occupiedCells(shown));
    qCDebug(lcProducts) << "free cell for" << picture.size() << "near" << topLeft << ":"
                        << (cell ? *cell : QPoint());
    // On failure topLeft is left as it was; the caller only reads it after a true result.
    if (!cell)
        return false;
    topLeft = *cell;
    return true;
}

HomeScreenGrid::DropResult HomeScreenGrid::handleDragMove(const QMimeData* mime, const QPoint& pos,
                                                          QObject* source, Qt::DropAction proposed)
{
    // This runs before the format check, so any drag over the band [dockFeedbackMinY,
    // dockFeedbackMaxY] turns every dock label to the edit picture, and leaving the band restores
    // each slot's own picture.
    const bool overDock = pos.y() >= m_profile.dockFeedbackMinY && pos.y() <= m_profile.dockFeedbackMaxY;
    for (int i = 0; i < m_dockSlotLabels.size(); ++i) {
        m_dockSlotLabels.at(i)->setPixmap(
            scaledDockImage(overDock ? QPixmap(m_profile.dockEditPicture) : m_dockSlots.at(i).pixmap));
    }
    DropResult result;
    if (!mime || !mime->hasFormat(LayoutDragPayload::mimeType()) || !isOwnDrag(source))
        return result;
    result.accepted = true;
    // An icon already placed on this grid is always moved; a palette entry keeps the action the
    // drag proposed.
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
    // The hot spot is where the pointer held the picture, so subtracting it gives the picture's
    // top-left: a drop at (200,120) with hot spot (10,20) asks for (190,100).
    const QPoint topLeft = pos - payload.hotSpot;
    auto* ownSource = qobject_cast<HomeScreenIcon*>(source);
    // An icon of some other grid is handled like a palette entry: no move, and no link data
    // copied.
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
    // An unticked palette entry asks first; Cancel leaves the drop refused before anything
    // changes, and any other answer goes on.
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
        // A name already in any dock slot, the target slot included, is refused, so each name
        // stands in the dock at most once.
        const bool repeated =
            std::any_of(m_dockSlots.cbegin(), m_dockSlots.cend(),
                        [&](const DockSlot& slot) { return slot.name == payload.matchText; });
        if (repeated) {
            redrawDock();
            UserPrompt::instance()->warning(nullptr, translated("Custom menu"),
                                            translated("Menu items can\xe2\x80\x99t be repeated."));
            return result;
        }
        // The dock drop is edited but left unaccepted, so a dragged grid icon's drag ends with no
        // move and the icon shows itself again where it stood.
        emit appletChanged(payload.matchText, true);
        // dockSlotAtX picks the first slot whose dropMaxX is at or right of x, else the last slot.
        setDockSlot(m_profile.dockSlotAtX(pos.x()), payload.matchText, payload.pixmap);
        redrawDock();
        m_saved = false;
        return result;
    }

    // The base dropSpecial takes nothing; when it returns true, the result it filled is returned
    // as it is and the normal placement is skipped.
    if (dropSpecial(payload, kind, ownSource, proposed, result)) {
        emit appletChanged(payload.matchText, true);
        m_saved = false;
        return result;
    }

    QPoint cell = topLeft;
    // The search starts from the requested top-left and fills the cell it finds; the layout is
    // untouched when there is none.
    if (!findFreeCell(cell, payload.pixmap)) {
        UserPrompt::instance()->warning(nullptr, translated("Desktop"),
                                        translated("No more room on this Home screen."));
        return result;
    }
    emit appletChanged(payload.matchText, true);
    // Only unpressed "favorite" icons with the same name give way; ownSource is excluded even if
    // it matches.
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
        // The payload carries no link data, so a moved link keeps its uri and icon only by copying
        // them from the source widget.
        icon->setLinkUri(ownSource->linkUri());
        icon->setLinkIcon(ownSource->linkIcon());
    }
    icon->show();
    result.accepted = true;
    // MoveAction tells the dragged icon's own drag loop to mark it moved.
    result.action = ownSource ? Qt::MoveAction : proposed;
    // Closes every icon already marked moved by an earlier drag that ended as a move.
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

// Both palette entries and placed icons count; a drag from another program has a null source and
// fails both casts.
bool HomeScreenGrid::isOwnDrag(const QObject* source)
{
    // Another program's drag has no source here; a payload in the right
    // format alone could name anything.
    return qobject_cast<const PaletteIcon*>(source) || qobject_cast<const HomeScreenIcon*>(source);
}

void HomeScreenGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // Foreign or wrongly formatted drags are not accepted, so no move or drop event follows for
    // them.
    if (!event->mimeData()->hasFormat(LayoutDragPayload::mimeType()) || !isOwnDrag(event->source()))
        return;
    // Same rule as handleDragMove: an icon of this grid forces a move, anything else keeps the
    // proposed action.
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
    // Ignoring the event leaves the drag source with no accepted action for this position.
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
    // An unaccepted result ignores the drop, so a dragged icon's exec returns no move and it
    // reappears.
    if (!result.accepted) {
        event->ignore();
        return;
    }
    event->setDropAction(result.action);
    event->accept();
}
