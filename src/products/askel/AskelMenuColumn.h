#pragma once
// The columns of an Askel menu tree entry. Column 0 is the only one shown
// (text, picture, check state); the others carry the entry's values as text
// for the panel and the menu file. Not the Android products' MenuColumn:
// columns 2 and 4 hold other values here.

#include <Qt>

// Built-in entries and links: checkable and draggable, but nothing can be
// dropped onto them. Submenus keep a new item's flags, which take drops.
constexpr Qt::ItemFlags AskelMenuLeafFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

namespace AskelColumn {
enum : int
{
    Label = 0,
    Icon = 1,
    DynamicIcon = 2,
    DisplayName = 3,
    Hide = 4,
    Type = 6,
    ConfigFile = 7,
    LinkUrl = 8,
    Kind = 9,
    SavedIcon = 10,        // Icon while its box is off
    SavedDynamicIcon = 11, // DynamicIcon while its box is off
    SavedDisplayName = 12, // DisplayName while its box is off
    FuncName = 15
};
} // namespace AskelColumn
