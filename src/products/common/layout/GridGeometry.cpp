/*
 * Computes placement on a home-screen grid from a LayoutProfile alone. cellPoints fixes the cell
 * order every other function builds on. cellsByDistance sorts those cells around a point, and
 * occupiedCells collects the origins that placed footprints cover. findFreeCell walks the sorted
 * cells and returns the first that is unoccupied, within the placement limits and clear of
 * occupied origins.
 */
#include "GridGeometry.h"

#include <algorithm>

namespace GridGeometry {

QList<QPoint> cellPoints(const LayoutProfile& p)
{
    QList<QPoint> points;
    // columnMajor makes columns the outer loop. With 2 by 2 cells of 100 pixels at (0,0),
    // row-major order is (0,0), (100,0), (0,100), (100,100), and column-major order is (0,0),
    // (0,100), (100,0), (100,100).
    const int outer = p.columnMajor ? p.columns : p.rows;
    const int inner = p.columnMajor ? p.rows : p.columns;
    for (int o = 0; o < outer; ++o) {
        for (int i = 0; i < inner; ++i) {
            const int c = p.columnMajor ? o : i;
            const int r = p.columnMajor ? i : o;
            points.append(QPoint(p.cellOrigin.x() + c * p.cellSize.width(),
                                 p.cellOrigin.y() + r * p.cellSize.height()));
        }
    }
    return points;
}

QSize countedSize(const LayoutProfile& p, const QSize& pictureSize)
{
    return (p.shrinkFrom.isValid() && pictureSize == p.shrinkFrom) ? p.shrinkTo : pictureSize;
}

int cellColumn(const LayoutProfile& p, int x)
{
    // Integer division truncates toward zero, so with origin 10 and width 100 both x 5 and x 109
    // give column 0.
    return (x - p.cellOrigin.x()) / p.cellSize.width();
}

int cellRow(const LayoutProfile& p, int y)
{
    return (y - p.cellOrigin.y()) / p.cellSize.height();
}

namespace {
int span(int size, int cell, int count, bool fullLengthSpansOne)
{
    // With cell 100 and count 4: size 150 gives 2, and 400 gives 4, or 1 with fullLengthSpansOne.
    // Sizes 0 and 500 match no k and give 1.
    if (fullLengthSpansOne && size == cell * count)
        return 1;
    for (int k = 1; k <= count; ++k) {
        if (size >= 1 && size <= cell * k)
            return k;
    }
    return 1;
}
} // namespace

int spanX(const LayoutProfile& p, int width)
{
    return span(width, p.cellSize.width(), p.columns, p.fullLengthSpansOne);
}

int spanY(const LayoutProfile& p, int height)
{
    return span(height, p.cellSize.height(), p.rows, p.fullLengthSpansOne);
}

QList<QPoint> cellsByDistance(const LayoutProfile& profile, const QPoint& p)
{
    const QList<QPoint> cells = cellPoints(profile);
    QList<int> order;
    for (int i = 0; i < cells.size(); ++i)
        order.append(i);
    auto distance = [&](int i) { return (cells.at(i) - p).manhattanLength(); };
    // Indices are sorted rather than points so that ties can fall back to cell order. a > b puts
    // the later cell first, and since indices differ, the ordering is strict and total.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int da = distance(a);
        const int db = distance(b);
        return da != db ? da < db : a > b;
    });
    QList<QPoint> result;
    for (int i : order)
        result.append(cells.at(i));
    return result;
}

QList<QPoint> occupiedCells(const LayoutProfile& profile, const QList<QRect>& footprints)
{
    const QList<QPoint> cells = cellPoints(profile);
    QList<QPoint> result;
    for (const QRect& footprint : footprints) {
        for (const QPoint& cell : cells) {
            if (footprint.contains(cell))
                result.append(cell);
        }
    }
    return result;
}

bool isAreaFree(const QRect& area, const QList<QPoint>& occupied)
{
    return std::none_of(occupied.cbegin(), occupied.cend(),
                        [&](const QPoint& q) { return area.contains(q); });
}

std::optional<QPoint> findFreeCell(const LayoutProfile& profile, const QPoint& topLeft, const QSize& size,
                                   const QList<QPoint>& occupied)
{
    const int w = size.width();
    const int h = size.height();
    for (const QPoint& q : cellsByDistance(profile, topLeft)) {
        if (occupied.contains(q))
            continue;
        if (q.x() + w > profile.placeMaxRight || q.y() + h > profile.placeMaxBottom)
            continue;
        // QRect(q, size) ends at q plus size minus one, and contains includes edges. An item 200
        // wide at x 0, with 100-pixel cells, covers origins 0 and 100 but not 200, so another item
        // may start there.
        if (!isAreaFree(QRect(q, QSize(w, h)), occupied))
            continue;
        return q;
    }
    return std::nullopt;
}

} // namespace GridGeometry
