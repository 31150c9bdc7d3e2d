#pragma once
// The fixed columns of a launcher menu row. Every reader, the property panel
// and the writer address a row's values by these numbers; the tree shows
// column 0 only.

#include <QLatin1String>

enum MenuColumn {
    LabelColumn = 0,
    IconColumn = 1,
    IconAnimationColumn = 2,
    DisplayNameColumn = 3,
    QuickLaunchColumn = 4,
    ArgColumn = 5,
    TypeColumn = 6,
    ConfigFileColumn = 7,
    LinkUrlColumn = 8,
    KindColumn = 9,
    SavedIconColumn = 10,
    SavedIconAnimationColumn = 11,
    SavedDisplayNameColumn = 12,
    FuncNameColumn = 15,
    ApkNameColumn = 16,
    PackageNameColumn = 17,
    ClassNameColumn = 18,
    AppletNameColumn = 19,
    AppletPackageColumn = 20,
    AppletClassColumn = 21,
    AppletWidthColumn = 22,
    AppletHeightColumn = 23,
    BootColumn = 24,
    MenuColumnCount = 25
};

// Entry kinds: the row's KindColumn, identical to its element name in menu.xml.
namespace MenuKind {
inline const QLatin1String Item("item");
inline const QLatin1String Applet("applet");
inline const QLatin1String Link("link");
inline const QLatin1String Submenu("submenu");
inline const QLatin1String ThirdApp("thirdApp");
inline const QLatin1String MarketApp("marketApp");
} // namespace MenuKind
