/*
 * The payload is written to and read from a single custom mime format with QDataStream, field by
 * field in the same order on both sides, so the order in toBytes and fromMimeData must change
 * together. Reading reports failure through the stream status.
 */
#include "LayoutDragPayload.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QString LayoutDragPayload::mimeType()
{
    return QStringLiteral("Drag-Icon");
}

QByteArray LayoutDragPayload::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << pixmap << hotSpot << bottomRightOffset << displayText << matchText;
    return bytes;
}

QMimeData* LayoutDragPayload::toMimeData() const
{
    auto* mime = new QMimeData;
    mime->setData(mimeType(), toBytes());
    return mime;
}

bool LayoutDragPayload::fromMimeData(const QMimeData* mime, LayoutDragPayload& payload)
{
    if (!mime || !mime->hasFormat(mimeType()))
        return false;
    const QByteArray bytes = mime->data(mimeType());
    QDataStream in(bytes);
    in >> payload.pixmap >> payload.hotSpot >> payload.bottomRightOffset >> payload.displayText >>
        payload.matchText;
    // Truncated or malformed bytes leave the stream status other than Ok, and the payload fields
    // may then be partly filled.
    return in.status() == QDataStream::Ok;
}
