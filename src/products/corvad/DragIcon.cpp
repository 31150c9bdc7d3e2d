#include "DragIcon.h"

#include "LayoutDragPayload.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DragIcon::DragIcon(const QPixmap& icon, const QPixmap& drag, QWidget* parent)
    : QToolButton(parent), dragPixmap(drag)
{
    setIcon(QIcon(icon));
    setIconSize(icon.size());
    setFont(QFont(QStringLiteral("Times"), 11, 87));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QToolButton {background: transparent;}"));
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
    LayoutDragPayload payload;
    payload.pixmap = dragPixmap;
    payload.hotSpot = event->pos() - dragPixmap.rect().topLeft();
    payload.bottomRightOffset = event->pos() - dragPixmap.rect().bottomRight();
    payload.displayText = text();
    payload.matchText = m_appletName;
    auto* drag = new QDrag(this);
    drag->setPixmap(dragPixmap);
    drag->setMimeData(payload.toMimeData());
    drag->setHotSpot(payload.hotSpot);
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
        close();
    else
        setVisible(true);
}
