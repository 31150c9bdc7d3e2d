/*
 * Shows one applet placed on a home screen and lets the user act on it with the mouse. A left
 * press records where a drag may start and reports a selection through clicked(this, true). A
 * right press reports clicked(this, false) and closes the label, which then deletes itself. Moving
 * far enough with the left button held starts a drag of its own picture.
 */
#include "DropIcon.h"

#include "AppletCaption.h"
#include "LayoutDragPayload.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

DropIcon::DropIcon(const QPixmap& pixmap, QWidget* parent) : QLabel(parent), appletPixmap(pixmap)
{
    setScaledContents(true);
    setPixmap(pixmap);
    resize(pixmap.size());
    // The right press in mousePressEvent relies on this: close() then deletes the label.
    setAttribute(Qt::WA_DeleteOnClose);
    caption = new AppletCaption(this);
    caption->hide();
}

void DropIcon::setDisplayName(const QString& name)
{
    appletLabel = name;
    caption->setCaption(name);
}

void DropIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragStartPosition = event->pos();
        emit clicked(this, true);
    } else if (event->button() == Qt::RightButton) {
        // The screens forget it at once; the widget itself goes later.
        emit clicked(this, false);
        close();
    }
}

void DropIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    LayoutDragPayload payload;
    payload.pixmap = appletPixmap;
    payload.hotSpot = event->pos();
    // A zero or negative offset from the grab point to the last pixel, so the drop side can
    // rebuild the size: a 60x40 picture grabbed at (10,5) gives (10,5)-(59,39) = (-49,-34).
    payload.bottomRightOffset = event->pos() - rect().bottomRight();
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData());
    drag->setHotSpot(event->pos());
    drag->setPixmap(appletPixmap);
    // Hidden while dragged; a move drop has already placed it and set its visibility, so only
    // other outcomes show it again.
    setVisible(false);
    if (drag->exec(Qt::CopyAction | Qt::MoveAction) != Qt::MoveAction)
        setVisible(true);
}
