/*
 * A palette entry: a fixed-size label that holds a picture label and a word-wrapped caption, with
 * geometry taken from the product's look. One constructor builds an application entry with a
 * centred picture, the other an applet entry with a left-aligned preview and a stripped caption.
 * The shown picture is decoded at most once, on the first show or the first iconLabel call. A left
 * press records a position; a move beyond the drag distance packs the dragged picture, display
 * text and match text into a LayoutDragPayload and runs a copy drag.
 */
#include "PaletteIcon.h"

#include "CaptionFit.h"
#include "LayoutDragPayload.h"

#include <QApplication>
#include <QDrag>
#include <QFont>
#include <QMouseEvent>
#include <QShowEvent>

namespace {
// The caption's style: the entries beside it may overlap its sides, so its
// text keeps four pixels clear of them.
QString captionStyle(const QLabel* caption, const QString& text)
{
    // The fit is measured against the content rect narrowed by four pixels each side: a
    // 60-pixel-wide caption is fitted into 52.
    return CaptionFit::styleFor(caption, text, caption->contentsRect().adjusted(4, 0, -4, 0));
}

void frame(QLabel* entry, const QSize& size)
{
    // Equal minimum and maximum sizes keep the entry at the look's size whatever its text.
    entry->setMinimumSize(size);
    entry->setMaximumSize(size);
    entry->setStyleSheet(QStringLiteral("QLabel {background: transparent;}"));
}
} // namespace

PaletteIcon::PaletteIcon(const LayoutPaletteEntryLook& look, const QString& picturePath,
                         const QString& displayText, const QString& matchText, QWidget* parent)
    : QLabel(parent), m_picture(picturePath), m_shownSize(look.appPicture.size()),
      m_captionStrip(look.retranslatedCaptionStrip)
{
    frame(this, look.appSize);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(look.appPicture);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    buildCaption(look.appCaption, displayText);
    // Entries start hidden; the palette decides which page shows.
    hide();
    m_displayText = displayText;
    m_matchText = matchText;
    m_checked = true;
}

PaletteIcon::PaletteIcon(const LayoutPaletteEntryLook& look, const QString& previewPath,
                         const QString& picturePath, const QString& displayText, const QString& matchText,
                         QWidget* parent)
    : QLabel(parent), m_picture(picturePath), m_previewPath(previewPath), m_isApplet(true),
      m_shownSize(look.appletPicture.size()), m_captionStrip(look.retranslatedCaptionStrip)
{
    frame(this, look.appletSize);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(look.appletPicture);
    m_iconLabel->setAlignment(Qt::AlignLeft);
    QString caption = displayText;
    // Only the shown caption loses every occurrence of captionStrip; m_displayText keeps the full
    // text, which the drag payload carries.
    buildCaption(look.appletCaption, caption.remove(look.captionStrip));
    hide();
    m_displayText = displayText;
    m_matchText = matchText;
    m_checked = true;
}

QPixmap PaletteIcon::pixmap() const
{
    return m_picture.get();
}

QLabel* PaletteIcon::iconLabel() const
{
    // Asking for the label forces the picture into it, so a caller gets a filled label even for an
    // entry that never showed.
    showPicture();
    return m_iconLabel;
}

void PaletteIcon::showPicture() const
{
    if (m_pictureShown)
        return;
    // The flag is set before decoding, so a picture that fails to load is not retried on every
    // show; being mutable, it lets const callers do this.
    m_pictureShown = true;
    // An application shows the picture it drags; an applet a preview of its own.
    const QPixmap shown = m_isApplet ? QPixmap(m_previewPath) : pixmap();
    if (shown.isNull())
        return;
    // Applet previews keep their proportions inside the shown size; application pictures are
    // stretched to fill it exactly.
    m_iconLabel->setPixmap(shown.scaled(m_shownSize,
                                        m_isApplet ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation));
}

void PaletteIcon::showEvent(QShowEvent* event)
{
    // The picture is loaded only when the entry first shows, before the base class handles the
    // event.
    showPicture();
    QLabel::showEvent(event);
}

void PaletteIcon::buildCaption(const QRect& geometry, const QString& text)
{
    m_textLabel = new QLabel(this);
    m_textLabel->setGeometry(geometry);
    m_textLabel->setWordWrap(true);
    QFont font(QStringLiteral("Times"), 8);
    font.setBold(true);
    font.setItalic(false);
    m_textLabel->setFont(font);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setText(text);
    // The style is worked out after the text is set, from the label's final geometry and text.
    m_textLabel->setStyleSheet(captionStyle(m_textLabel, text));
}

void PaletteIcon::setDisplayText(const QString& text)
{
    m_displayText = text;
    QString caption = text;
    // After construction, both kinds strip the retranslated strip text, not the constructor's,
    // from the caption.
    m_textLabel->setText(caption.remove(m_captionStrip));
    m_textLabel->setStyleSheet(captionStyle(m_textLabel, m_textLabel->text()));
}

void PaletteIcon::mousePressEvent(QMouseEvent* event)
{
    // The press is not passed to QLabel; only a left press moves the drag origin.
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = event->pos();
}

void PaletteIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Manhattan distance: with a start distance of 10, moving 6 right and 5 down (11) starts a
    // drag, 4 and 4 (8) does not.
    if ((event->pos() - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPixmap picture = pixmap();
    LayoutDragPayload payload;
    payload.pixmap = picture;
    // The pixmap's rect starts at (0,0): a 40x40 picture pressed at (10,12) gives a hot spot of
    // (10,12) and a bottom-right offset of (-29,-27).
    payload.hotSpot = event->pos() - picture.rect().topLeft();
    payload.bottomRightOffset = event->pos() - picture.rect().bottomRight();
    payload.displayText = m_displayText;
    payload.matchText = m_matchText;
    // The drag is parented to the entry, so a drop target sees the entry as source; exec waits
    // until the drag ends and offers copy only.
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData());
    drag->setPixmap(picture);
    drag->setHotSpot(event->pos());
    drag->exec(Qt::CopyAction);
}
