#pragma once
// Where a widget stands in the grid layout inside container: (column, row),
// or (-1, -1) when the grid does not hold it.

#include <QGridLayout>
#include <QPoint>
#include <QWidget>

inline QPoint gridCellOf(const QWidget* container, QWidget* widget)
{
    const auto* grid = container->findChild<QGridLayout*>();
    const int at = grid ? grid->indexOf(widget) : -1;
    if (at < 0)
        return QPoint(-1, -1);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    return QPoint(column, row);
}
