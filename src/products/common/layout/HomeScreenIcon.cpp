/*
 * A placed icon widget has two forms. An applet, whose name holds the marker, is its picture alone
 * at the picture's size with an AppletCaption over it. An application is a fixed frame with a
 * scaled picture above a plain-text caption styled by CaptionFit. A left press records the drag
 * start and the pressed flag, and a move past the start-drag distance carries a payload in a QDrag
 * while the icon hides. After the drag the icon is marked moved, left hidden, or shown again. A
 * right press, when enabled, emits clicked and then discards the icon.
 */
#include "HomeScreenIcon.h"

#include "AppletCaption.h"
#include "CaptionFit.h"
#include "LayoutDragPayload.h"
#include "Log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QPointer>

namespace {
void showCaption(QLabel* caption, const QString& text)
{
    caption->setText(text);
    // The style is computed after the text is set and from the label's contents rect, so it
    // depends on both.
    caption->setStyleSheet(CaptionFit::styleFor(caption, text, caption->contentsRect()));
}
} // namespace

HomeScreenIcon::HomeScreenIcon(const QString& matchText, const QString& displayText, const QString& type,
                               const QPixmap& pixmap, QWidget* parent, const LayoutPlacedIconLook& look)
    : QLabel(parent), m_pixmap(pixmap), m_matchText(matchText), m_type(type), m_pixmapSize(pixmap.size()),
      m_displayText(displayText), m_drags(look.drags)
{
    // This is a plain substring test on the key, so any name containing the marker takes the
    // applet form.
    if (matchText.contains(look.appletMarker)) {
        setFixedSize(pixmap.size());
        m_iconLabel = new QLabel(this);
        m_iconLabel->setGeometry(0, 0, pixmap.width(), pixmap.height());
    } else {
        setFixedSize(look.appSize);
        m_iconLabel = new QLabel(this);
        m_iconLabel->setGeometry(look.appPicture);
        m_textLabel = new QLabel(this);
        m_textLabel->setGeometry(look.appCaption);
        m_textLabel->setAlignment(Qt::AlignCenter);
        m_textLabel->setWordWrap(true);
        // A link's title comes from a package: never rich text.
        m_textLabel->setTextFormat(Qt::PlainText);
        showCaption(m_textLabel, displayText);
    }
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(pixmap);
    if (!m_textLabel) {
        m_caption = new AppletCaption(this);
        m_caption->setCaption(displayText);
    }
    // With this attribute, the close() in discard() also deletes the widget.
    setAttribute(Qt::WA_DeleteOnClose);
}

QString HomeScreenIcon::translated(const char* text) const
{
    // The context is the runtime class name, so an icon of a derived class translates in that
    // class's context.
    return QCoreApplication::translate(metaObject()->className(), text);
}

void HomeScreenIcon::retranslate()
{
    setToolTip(m_rightPressDeletes ? translated("Right click to delete") : QString());
}

void HomeScreenIcon::setRightPressDeletes(bool on)
{
    m_rightPressDeletes = on;
    retranslate();
}

void HomeScreenIcon::setDisplayText(const QString& text)
{
    m_displayText = text;
    if (m_textLabel) {
        m_textLabel->setWordWrap(true);
        showCaption(m_textLabel, text);
    }
    if (m_caption)
        m_caption->setCaption(text);
}

void HomeScreenIcon::discard()
{
    // A second discard does nothing, so close() runs once per icon.
    if (m_discarded)
        return;
    m_discarded = true;
    close();
}

void HomeScreenIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragStartPosition = event->pos();
        m_pressed = true;
        emit clicked(this, true);
    } else if (event->button() == Qt::RightButton && m_rightPressDeletes) {
        // The receiver may still read the icon during the signal.
        emit clicked(this, false);
        discard();
    }
}

void HomeScreenIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drags || !(event->buttons() & Qt::LeftButton))
        return;
    // Movement below the platform start-drag distance, counted as a Manhattan length, is not yet a
    // drag.
    if ((event->pos() - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    LayoutDragPayload payload;
    payload.pixmap = m_pixmap;
    // The hot spot is the current pointer position, not the press position. The offset runs from
    // the bottom-right pixel: at (10,20) on a 75 by 60 icon it is (10-74, 20-59) = (-64,-39).
    payload.hotSpot = event->pos();
    payload.bottomRightOffset = event->pos() - rect().bottomRight();
    payload.displayText = m_displayText;
    payload.matchText = m_matchText;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData());
    drag->setPixmap(m_pixmap);
    drag->setHotSpot(event->pos());
    // The icon is hidden while the drop runs, which is how the grid's free-cell search tells it
    // apart from shown icons.
    hide();
    // The drop may discard this very icon (the fixed account applet clears
    // its column): look at it again only while it is still there.
    QPointer<HomeScreenIcon> self(this);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    // exec blocks through the drop, which may delete or discard this icon; QPointer becomes null
    // on deletion.
    if (!self || m_discarded)
        return;
    if (result == Qt::MoveAction) {
        m_moved = true;
        qCDebug(lcProducts) << "layout icon moved" << m_matchText;
    } else if (result == Qt::CopyAction) {
        qCDebug(lcProducts) << "layout icon copied" << m_matchText;
    } else {
        // An ignored or refused drop brings the icon back in its old place.
        show();
    }
}
