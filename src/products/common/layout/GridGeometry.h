#pragma once
// Cell arithmetic of a home-screen grid: cell origins, spans, the order of
// candidate cells and the nearest-free-cell search. Pure functions over a
// LayoutProfile, so placement is tested without widgets.

#include "LayoutProfile.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace GridGeometry {

// Origins of all cells in the profile's cell order.
QList<QPoint> cellPoints(const LayoutProfile& profile);
// The size an item of this picture size covers when placed.
QSize countedSize(const LayoutProfile& profile, const QSize& pictureSize);
// Column and row of a pixel position, truncating toward zero.
int cellColumn(const LayoutProfile& profile, int x);
int cellRow(const LayoutProfile& profile, int y);
// Cells a picture of this width/height spans: the least k with size <= k
// cells; 1 for sizes outside 1 .. columns (rows) cells, and for exactly
// that many where the profile's fullLengthSpansOne says so.
int spanX(const LayoutProfile& profile, int width);
int spanY(const LayoutProfile& profile, int height);
// Every cell origin by ascending Manhattan distance to p; ties go to the
// cell later in cell order.
QList<QPoint> cellsByDistance(const LayoutProfile& profile, const QPoint& p);
// Cell origins inside the footprints, in footprint order then cell order
// (an origin covered twice is listed twice).
QList<QPoint> occupiedCells(const LayoutProfile& profile, const QList<QRect>& footprints);
// True when none of the points lies inside area (edges included).
bool isAreaFree(const QRect& area, const QList<QPoint>& occupied);
// The nearest free cell origin to topLeft where an item of countedSize
// fits, given the origins already covered; nothing when none fits.
std::optional<QPoint> findFreeCell(const LayoutProfile& profile, const QPoint& topLeft,
                                   const QSize& countedSize, const QList<QPoint>& occupied);

} // namespace GridGeometry
