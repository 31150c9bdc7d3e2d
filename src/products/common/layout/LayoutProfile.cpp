#include "LayoutProfile.h"

QString LayoutProfile::lookup(const LayoutCaptionTable& table, const QString& key)
{
    for (const auto& row : table) {
        if (row.first == key)
            return row.second;
    }
    return QString();
}

QString LayoutProfile::captionSource(const QString& name) const
{
    const QString item = lookup(itemCaptions, name);
    return item.isNull() ? lookup(appletCaptions, name) : item;
}

int LayoutProfile::dockSlotAtX(int x) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (x <= dockSlots.at(i).dropMaxX)
            return i;
    }
    return dockSlots.size() - 1;
}

int LayoutProfile::dockSlotOfClass(const QString& className) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (dockSlots.at(i).className == className)
            return i;
    }
    return -1;
}

int LayoutProfile::dockSlotAtPosition(int position) const
{
    for (int i = 0; i < dockSlots.size(); ++i) {
        if (dockSlots.at(i).position == position)
            return i;
    }
    return -1;
}
