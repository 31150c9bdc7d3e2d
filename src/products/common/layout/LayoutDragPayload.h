#pragma once
// The "Drag-Icon" payload that palette entries and placed icons carry to the
// home-screen grid: picture, hot spot, bottom-right offset, caption and key.

#include <QPixmap>
#include <QPoint>
#include <QString>

class QMimeData;

struct LayoutDragPayload
{
    QPixmap pixmap;
    QPoint hotSpot;
    QPoint bottomRightOffset;
    QString displayText;
    QString matchText;

    static QString mimeType();
    // New mime data holding only this payload (caller owns it).
    QMimeData* toMimeData() const;
    QByteArray toBytes() const;
    // False when the mime data lacks the format or the bytes are short.
    static bool fromMimeData(const QMimeData* mime, LayoutDragPayload& payload);
};
