/*
 * Keeps the offered entries in m_apps and their keys in m_keys. reset, offer and withdraw change
 * both together, so membership is checked in the set and only indexOf and indexOfLabel walk the
 * list.
 */
#include "GorvidCustomAppList.h"

void GorvidCustomAppList::reset(const QVector<CustomApp>& builtIns)
{
    m_apps = builtIns;
    m_keys.clear();
    for (const CustomApp& app : builtIns)
        m_keys.insert(keyOf(app));
}

bool GorvidCustomAppList::offer(const CustomApp& app)
{
    if (app.label.isEmpty() || m_keys.contains(keyOf(app)))
        return false;
    m_apps.append(app);
    m_keys.insert(keyOf(app));
    return true;
}

bool GorvidCustomAppList::withdraw(const CustomApp& app)
{
    if (!m_keys.contains(keyOf(app)))
        return false;
    // The key is in the set, so indexOf finds the entry through sameEntry, which compares the same
    // three fields keyOf joins.
    m_apps.remove(indexOf(app));
    m_keys.remove(keyOf(app));
    return true;
}

int GorvidCustomAppList::indexOf(const CustomApp& app) const
{
    for (int i = 0; i < m_apps.size(); ++i) {
        if (m_apps.at(i).sameEntry(app))
            return i;
    }
    return -1;
}

int GorvidCustomAppList::indexOfLabel(const QString& label) const
{
    for (int i = 0; i < m_apps.size(); ++i) {
        if (m_apps.at(i).label == label)
            return i;
    }
    return -1;
}
