/*
 * Finds a func-name in the label or folder-label table by a linear, case-sensitive scan; the first
 * matching row wins, and nullptr means no row matched.
 */
#include "ProductMenuData.h"

namespace {
const MenuLabel* find(const QVector<MenuLabel>& table, const QString& funcName)
{
    for (const MenuLabel& l : table) {
        if (funcName == QLatin1String(l.funcName))
            return &l;
    }
    return nullptr;
}
} // namespace

const MenuLabel* ProductMenuData::labelOf(const QString& funcName) const
{
    return find(labels, funcName);
}

const MenuLabel* ProductMenuData::folderLabelOf(const QString& funcName) const
{
    return find(folderLabels, funcName);
}
