#include "PaletteIcon.h"

#include "LayoutDragPayload.h"

#include <QApplication>
#include <QDrag>
#include <QFont>
#include <QMouseEvent>

namespace {
const char* const kCaptionStyle = "QLabel {background:transparent;color: white;font-size:12px;}";

void frame(QLabel* entry, const QSize& size)
{
    entry->setMinimumSize(size);
    entry->setMaximumSize(size);
    entry->setStyleSheet(QStringLiteral("QLabel {background: transparent;}"));
}
} // namespace

PaletteIcon::PaletteIcon(const LayoutPaletteEntryLook& look, const QPixmap& pixmap,
                         const QString& displayText, const QString& matchText, QWidget* parent)
    : QLabel(parent), m_captionStrip(look.retranslatedCaptionStrip)
{
    frame(this, look.appSize);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(look.appPicture);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    if (!pixmap.isNull())
        m_iconLabel->setPixmap(
            pixmap.scaled(look.appPicture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    buildCaption(look.appCaption, displayText);
    hide();
    m_pixmap = pixmap;
    m_displayText = displayText;
    m_matchText = matchText;
    m_checked = true;
}

PaletteIcon::PaletteIcon(const LayoutPaletteEntryLook& look, const QPixmap& preview, const QPixmap& pixmap,
                         const QString& displayText, const QString& matchText, QWidget* parent)
    : QLabel(parent), m_captionStrip(look.retranslatedCaptionStrip)
{
    frame(this, look.appletSize);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setGeometry(look.appletPicture);
    m_iconLabel->setAlignment(Qt::AlignLeft);
    if (!preview.isNull())
        m_iconLabel->setPixmap(
            preview.scaled(look.appletPicture.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    QString caption = displayText;
    buildCaption(look.appletCaption, caption.remove(look.captionStrip));
    hide();
    m_pixmap = pixmap;
    m_displayText = displayText;
    m_matchText = matchText;
    m_checked = true;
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
    m_textLabel->setStyleSheet(QLatin1String(kCaptionStyle));
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setText(text);
}

void PaletteIcon::setDisplayText(const QString& text)
{
    m_displayText = text;
    QString caption = text;
    m_textLabel->setText(caption.remove(m_captionStrip));
    m_textLabel->setStyleSheet(QLatin1String(kCaptionStyle));
}

void PaletteIcon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = event->pos();
}

void PaletteIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    LayoutDragPayload payload;
    payload.pixmap = m_pixmap;
    payload.hotSpot = event->pos() - m_pixmap.rect().topLeft();
    payload.bottomRightOffset = event->pos() - m_pixmap.rect().bottomRight();
    payload.displayText = m_displayText;
    payload.matchText = m_matchText;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.toMimeData());
    drag->setPixmap(m_pixmap);
    drag->setHotSpot(event->pos());
    drag->exec(Qt::CopyAction);
}
