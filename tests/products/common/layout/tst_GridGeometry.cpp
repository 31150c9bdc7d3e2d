// Cell arithmetic and the nearest-free-cell search, on the 6 x 4 grid of
// 90 x 61 cells and on a 5 x 3 row-major grid as other products use.

#include "GridGeometry.h"
#include "TestMain.h"

namespace {

// Column-major 6 x 4 grid: cells step 90 across and 61 down from (16, 2), so the last cell is (16
// + 5 * 90, 2 + 3 * 61) = (466, 185); a 72 x 72 picture counts as 60 x 60 here.
LayoutProfile sixByFour()
{
    LayoutProfile p;
    p.cellOrigin = QPoint(16, 2);
    p.cellSize = QSize(90, 61);
    p.columns = 6;
    p.rows = 4;
    p.columnMajor = true;
    p.placeMaxRight = 542;
    p.placeMaxBottom = 246;
    p.shrinkFrom = QSize(72, 72);
    p.shrinkTo = QSize(60, 60);
    return p;
}

// Row-major 5 x 3 grid with no shrink sizes set: cells step 80 across and 72 down from (56, 0), so
// the last cell is (376, 144).
LayoutProfile fiveByThreeRows()
{
    LayoutProfile p;
    p.cellOrigin = QPoint(56, 0);
    p.cellSize = QSize(80, 72);
    p.columns = 5;
    p.rows = 3;
    p.columnMajor = false;
    p.placeMaxRight = 424;
    p.placeMaxBottom = 192;
    return p;
}

// Footprint of a placed item as the grid counts it.
QRect footprint(const LayoutProfile& p, QPoint at, QSize picture)
{
    // The grid works on counted sizes, so footprints are built the way the editor builds them,
    // after any shrink.
    return QRect(at, GridGeometry::countedSize(p, picture));
}

} // namespace

class TestGridGeometry : public QObject
{
    Q_OBJECT

private slots:
    void cellPointsInCellOrder()
    {
        const QList<QPoint> cells = GridGeometry::cellPoints(sixByFour());
        QCOMPARE(cells.size(), 24);
        // Column-major order goes down a column first, (16,2), (16,63), (16,124), (16,185), and
        // only then on to the next column at x 106.
        QCOMPARE(cells.mid(0, 5), (QList<QPoint>{{16, 2}, {16, 63}, {16, 124}, {16, 185}, {106, 2}}));
        QCOMPARE(cells.last(), QPoint(466, 185));

        const QList<QPoint> rowMajor = GridGeometry::cellPoints(fiveByThreeRows());
        QCOMPARE(rowMajor.size(), 15);
        // Row-major order goes along a row first, so the second cell is (136, 0).
        QCOMPARE(rowMajor.mid(0, 2), (QList<QPoint>{{56, 0}, {136, 0}}));
        QCOMPARE(rowMajor.last(), QPoint(376, 144));
    }

    void cellOfPixel()
    {
        const LayoutProfile p = sixByFour();
        // Column and row come from (pixel - origin) / cell size: (466 - 16) / 90 = 5, (185 - 2) /
        // 61 = 3, (196 - 16) / 90 = 2.
        QCOMPARE(GridGeometry::cellColumn(p, 466), 5);
        QCOMPARE(GridGeometry::cellRow(p, 185), 3);
        QCOMPARE(GridGeometry::cellColumn(p, 16), 0);
        QCOMPARE(GridGeometry::cellRow(p, 2), 0);
        // A fixed applet copy stands at y 0: truncation toward zero keeps it in row 0.
        QCOMPARE(GridGeometry::cellRow(p, 0), 0);
        QCOMPARE(GridGeometry::cellColumn(p, 196), 2);
    }

    void spans_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("span");
        // A span is the number of cells a size needs, rounded up: 91 / 90 needs 2 columns and 62 /
        // 61 needs 2 rows. Sizes of 0 or less count as 1, and so does a size larger than the whole
        // grid: 540 is 6 columns but 541 falls back to 1, and 244 is 4 rows but 245 falls back to
        // 1.
        QTest::newRow("x 1") << true << 1 << 1;
        QTest::newRow("x 90") << true << 90 << 1;
        QTest::newRow("x 91") << true << 91 << 2;
        QTest::newRow("x 180") << true << 180 << 2;
        QTest::newRow("x 540") << true << 540 << 6;
        QTest::newRow("x 541") << true << 541 << 1;
        QTest::newRow("x 0") << true << 0 << 1;
        QTest::newRow("x -5") << true << -5 << 1;
        QTest::newRow("y 61") << false << 61 << 1;
        QTest::newRow("y 62") << false << 62 << 2;
        QTest::newRow("y 72") << false << 72 << 2;
        QTest::newRow("y 244") << false << 244 << 4;
        QTest::newRow("y 245") << false << 245 << 1;
    }
    void spans()
    {
        QFETCH(bool, horizontal);
        QFETCH(int, size);
        QFETCH(int, span);
        const LayoutProfile p = sixByFour();
        QCOMPARE(horizontal ? GridGeometry::spanX(p, size) : GridGeometry::spanY(p, size), span);
    }

    void countedSize()
    {
        const LayoutProfile p = sixByFour();
        // Only a picture of exactly shrinkFrom is shrunk; 72 x 60 differs in one side and is kept,
        // and the row-major profile shrinks nothing.
        QCOMPARE(GridGeometry::countedSize(p, QSize(72, 72)), QSize(60, 60));
        QCOMPARE(GridGeometry::countedSize(p, QSize(72, 60)), QSize(72, 60));
        QCOMPARE(GridGeometry::countedSize(fiveByThreeRows(), QSize(72, 72)), QSize(72, 72));
    }

    void distanceOrderBreaksTiesToLaterCell()
    {
        const LayoutProfile p = sixByFour();
        // (61, 2) is 45 pixels from both (16, 2) and (106, 2); the tie goes to (106, 2), the cell
        // that comes later in cell order.
        const QList<QPoint> order = GridGeometry::cellsByDistance(p, QPoint(61, 2));
        QCOMPARE(order.size(), 24);
        QCOMPARE(order.at(0), QPoint(106, 2));
        QCOMPARE(order.at(1), QPoint(16, 2));
    }

    void occupiedCellsOfFootprints()
    {
        const LayoutProfile p = sixByFour();
        // A 480 x 240 applet covers every cell; a null picture covers none.
        QCOMPARE(GridGeometry::occupiedCells(p, {footprint(p, {16, 2}, {480, 240})}).size(), 24);
        QVERIFY(GridGeometry::occupiedCells(p, {footprint(p, {16, 2}, {0, 0})}).isEmpty());
        // Two icons on one cell list it twice.
        QCOMPARE(GridGeometry::occupiedCells(
                     p, {footprint(p, {16, 2}, {72, 72}), footprint(p, {16, 2}, {72, 72})}),
                 (QList<QPoint>{{16, 2}, {16, 2}}));
        // 72 x 60 is not shrunk and reaches only its own row; 72 x 72 too.
        QCOMPARE(GridGeometry::occupiedCells(p, {footprint(p, {16, 2}, {160, 110})}),
                 (QList<QPoint>{{16, 2}, {16, 63}, {106, 2}, {106, 63}}));
    }

    void areaFree()
    {
        // An empty occupied list leaves any area free.
        QVERIFY(GridGeometry::isAreaFree(QRect(16, 2, 60, 60), {}));
        // A rectangle at x 16 that is 91 wide ends at pixel 106 and so touches the occupied cell
        // at (106, 2); at 90 wide it ends at 105 and does not.
        QVERIFY(!GridGeometry::isAreaFree(QRect(16, 2, 91, 60), {{106, 2}}));
        QVERIFY(GridGeometry::isAreaFree(QRect(16, 2, 90, 60), {{106, 2}}));
    }

    void findFreeCell_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QList<QRect>>("placed"); // footprints already on the screen
        QTest::addColumn<bool>("found");
        QTest::addColumn<QPoint>("cell");

        const LayoutProfile p = sixByFour();
        // The common 72 x 72 application picture, which this profile counts as 60 x 60.
        const QSize app(72, 72);
        QTest::newRow("exact free cell")
            << QPoint(196, 63) << app << QList<QRect>{} << true << QPoint(196, 63);
        // (200, 70) is nearest to (196, 63), 4 pixels off across and 7 down.
        QTest::newRow("snaps to nearest")
            << QPoint(200, 70) << app << QList<QRect>{} << true << QPoint(196, 63);
        QTest::newRow("tie goes to later cell")
            << QPoint(61, 2) << app << QList<QRect>{} << true << QPoint(106, 2);
        QTest::newRow("tie winner occupied")
            << QPoint(61, 2) << app << QList<QRect>{footprint(p, {106, 2}, app)} << true << QPoint(16, 2);
        // With (196, 63) taken, (196, 2) and (196, 124) are both 61 pixels away; the later cell in
        // column order, (196, 124), wins as in the tie row above.
        QTest::newRow("occupied cell gives next candidate")
            << QPoint(196, 63) << app << QList<QRect>{footprint(p, {196, 63}, app)} << true
            << QPoint(196, 124);
        // A 2 x 2 applet nearest at (16,2) would cover (106,63): skipped for the next fitting origin.
        QTest::newRow("applet footprint over occupied origin")
            << QPoint(16, 2) << QSize(160, 110) << QList<QRect>{footprint(p, {106, 63}, app)} << true
            << QPoint(16, 124);
        // Free cells at the right edge are never used for a wide applet.
        QTest::newRow("applet kept inside the right edge")
            << QPoint(466, 2) << QSize(160, 110) << QList<QRect>{} << true << QPoint(376, 2);
        // 480 x 240 spans 6 x 4, the whole grid, so (16, 2) is its only origin, and the one icon
        // at (466, 185) leaves nowhere for it.
        QTest::newRow("applet that fits nowhere")
            << QPoint(16, 2) << QSize(480, 240) << QList<QRect>{footprint(p, {466, 185}, app)} << false
            << QPoint();
        // From the top row, 2 + 250 = 252 already passes placeMaxBottom 246, so no origin fits
        // even on an empty screen.
        QTest::newRow("too tall for the screen area")
            << QPoint(16, 2) << QSize(100, 250) << QList<QRect>{} << false << QPoint();
        QTest::newRow("full screen") << QPoint(16, 2) << app
                                     << QList<QRect>{footprint(p, {16, 2}, {480, 240})} << false << QPoint();
        // A 0 x 0 footprint occupies no cell, so the icon lands on the very cell where the null
        // picture stands.
        QTest::newRow("null picture covers nothing")
            << QPoint(16, 2) << app << QList<QRect>{footprint(p, {16, 2}, {0, 0})} << true << QPoint(16, 2);
        // An applet moved one cell right may overlap its own old footprint
        // (the dragged icon hides itself, so its cells are not occupied).
        QTest::newRow("move one cell right")
            << QPoint(106, 2) << QSize(160, 110) << QList<QRect>{} << true << QPoint(106, 2);
    }
    void findFreeCell()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, picture);
        QFETCH(QList<QRect>, placed);
        QFETCH(bool, found);
        QFETCH(QPoint, cell);
        const LayoutProfile p = sixByFour();
        // findFreeCell takes a counted size and a list of occupied cells, so both go through the
        // same helpers the grid uses; the result is empty when no origin fits.
        const auto result = GridGeometry::findFreeCell(p, topLeft, GridGeometry::countedSize(p, picture),
                                                       GridGeometry::occupiedCells(p, placed));
        QCOMPARE(result.has_value(), found);
        if (found)
            QCOMPARE(*result, cell);
    }

    void rowMajorGridPlacesInsideItsBounds()
    {
        const LayoutProfile p = fiveByThreeRows();
        // (380, 150) snaps to the last cell (376, 144); 376 + 48 = 424 and 144 + 48 = 192 meet
        // placeMaxRight and placeMaxBottom exactly, so both bounds are inclusive.
        const auto cell = GridGeometry::findFreeCell(p, QPoint(380, 150), QSize(48, 48), {});
        QVERIFY(cell.has_value());
        QCOMPARE(*cell, QPoint(376, 144));
        // Even from the leftmost origin, 56 + 400 = 456 passes placeMaxRight 424, so no cell can
        // take this width.
        QVERIFY(!GridGeometry::findFreeCell(p, QPoint(56, 0), QSize(400, 48), {}).has_value());
    }
};

VC_TEST_MAIN(TestGridGeometry)
#include "tst_GridGeometry.moc"
