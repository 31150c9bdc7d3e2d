// The payload a palette entry or a placed icon carries in a drag: what the
// grid reads back, and what it refuses.

#include "LayoutDragPayload.h"
#include "TestMain.h"

#include <QMimeData>

#include <memory>

class TestLayoutDragPayload : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        LayoutDragPayload out;
        out.pixmap = QPixmap(40, 30);
        out.pixmap.fill(Qt::red);
        out.hotSpot = QPoint(10, 5);
        // The bottomRight of a 40 x 30 rect is (39, 29), one less than the size on each axis, so
        // the offset is (10 - 39, 5 - 29).
        out.bottomRightOffset = out.hotSpot - out.pixmap.rect().bottomRight(); // (-29, -24)
        out.displayText = QStringLiteral("SMS");
        out.matchText = QStringLiteral("VtMessage");
        const std::unique_ptr<QMimeData> mime(out.toMimeData());
        // The payload travels in one custom format with no text, so ordinary text drops carry none
        // of it.
        QCOMPARE(mime->formats(), QStringList{QStringLiteral("Drag-Icon")});
        LayoutDragPayload in;
        QVERIFY(LayoutDragPayload::fromMimeData(mime.get(), in));
        // Only the pixmap's size is checked after the trip, not its pixels.
        QCOMPARE(in.pixmap.size(), QSize(40, 30));
        QCOMPARE(in.hotSpot, QPoint(10, 5));
        QCOMPARE(in.bottomRightOffset, QPoint(-29, -24));
        QCOMPARE(in.displayText, QStringLiteral("SMS"));
        QCOMPARE(in.matchText, QStringLiteral("VtMessage"));
        QMimeData other;
        other.setText(QStringLiteral("x"));
        // Mime data without the Drag-Icon format is refused with false.
        QVERIFY(!LayoutDragPayload::fromMimeData(&other, in));
    }
};

VC_TEST_MAIN(TestLayoutDragPayload)
#include "tst_LayoutDragPayload.moc"
