#include "GorvidCustomAppList.h"

void GorvidCustomAppList::reset(const QVector<CustomApp>& builtIns)
{
    m_apps = builtIns;
}

bool GorvidCustomAppList::offer(const CustomApp& app)
{
    if (app.label.isEmpty() || indexOf(app) >= 0)
        return false;
    m_apps.append(app);
    return true;
}

bool GorvidCustomAppList::withdraw(const CustomApp& app)
{
    const int i = indexOf(app);
    if (i < 0)
        return false;
    m_apps.remove(i);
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
