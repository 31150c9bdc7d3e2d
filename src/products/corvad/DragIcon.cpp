/*
 * Makes a palette button with a fixed size of 100 by 90 whose pictures load lazily. A left-button
 * drag past the platform's start distance runs a QDrag carrying a LayoutDragPayload.
 */
#include "DragIcon.h"

#include "LayoutDragPayload.h"
#include "LazyIconEngine.h"
#include "OutsidePicture.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DragIcon::DragIcon(const QString& iconPath, const QString& dragPicturePath, QWidget* parent)
    : QToolButton(parent), m_dragPicture(dragPicturePath)
{
    setIcon(LazyIconEngine::icon(iconPath));
    // Sizes the icon from the picture file's header without decoding it; expandedTo turns an
    // invalid size of -1 by -1 into zero.
    setIconSize(pictureHeader(iconPath).size.expandedTo(QSize(0, 0)));
    setFont(QFont(QStringLiteral("Times"), 11, 87));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    // The caption stands on the palette's dark strip.
    setStyleSheet(QStringLiteral("QToolButton {background: transparent; color: white;}"));
    setMinimumSize(100, 90);
    setMaximumSize(100, 90);
    setVisible(false);
}

void DragIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragStartPosition = event->pos();
}

void DragIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPixmap shown = picture();
    LayoutDragPayload payload;
    payload.pixmap = shown;
    // Offsets are measured from the picture's own rectangle at (0,0). Example: a press at (40,30)
    // on a 100 by 80 picture gives a hot spot of (40,30) and a bottom-right offset of (40-99,
    // 30-79) = (-59,-49).
    payload.hotSpot = event->pos() - shown.rect().topLeft();
    payload.bottomRightOffset = event->pos() - shown.rect().bottomRight();
    payload.displayText = text();
    payload.matchText = m_appletName;
    auto* drag = new QDrag(this);
    drag->setPixmap(shown);
    drag->setMimeData(payload.toMimeData());
    drag->setHotSpot(payload.hotSpot);
    // A move drop closes the button; a copy or a cancelled drag shows it again.
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
        close();
    else
        setVisible(true);
}
