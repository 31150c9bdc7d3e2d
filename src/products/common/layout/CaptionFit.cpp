/*
 * Picks the largest pixel size from 12 down to 9 at which the word-wrapped text fits the room, and
 * falls back to 8 when none of them fits.
 */
#include "CaptionFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace CaptionFit {

QString styleFor(const QLabel* caption, const QString& text, const QRect& room)
{
    int pixels = 12;
    for (; pixels > 8; --pixels) {
        QFont font = caption->font();
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(
            QRect(0, 0, room.width(), 1 << 20), int(caption->alignment()) | Qt::TextWordWrap, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    return QStringLiteral("QLabel {background:transparent;color: white;font-size:%1px;}").arg(pixels);
}

} // namespace CaptionFit
