#pragma once
// What the benchmarks that time each product in fresh processes share: the
// products in the chooser's order and the median of a product's runs.

#include <QVector>

#include <algorithm>

inline const char* const kProducts[] = {"Halvic", "Gorvid", "Esquin", "Fenzic", "Delmor", "Corvad", "Askel"};
inline constexpr int kProductCount = 7;

// -1 when there was no run.
inline qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}
