#pragma once
// What the benchmarks that time each product in fresh processes share: the
// products in the chooser's order, the median of a product's runs and the
// process's peak memory.

#include <QFile>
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

// The process's peak resident memory in MiB; -1 where the system does not say.
inline qint64 peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}
