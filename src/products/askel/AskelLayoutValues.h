#pragma once
// The values of the Askel layout table as screen_layout.xml holds them:
// English names, whatever language the table shows. The table shows their
// translations in the context Askel_LayoutWidget, in the same order.

#include <QString>
#include <QtGlobal>

namespace AskelLayoutValues {

constexpr int AppletCount = 12;
constexpr int SoftKeyCount = 14;
extern const char* const kApplets[AppletCount];
extern const char* const kSoftKeys[SoftKeyCount];

// Soft keys an applet brings into F3 and F4 of its desktop.
inline constexpr const char* ZylF1 = QT_TRANSLATE_NOOP("Askel_LayoutWidget", "ZYL F1");
inline constexpr const char* ZylF2 = QT_TRANSLATE_NOOP("Askel_LayoutWidget", "ZYL F2");
inline constexpr const char* NewsDetail = QT_TRANSLATE_NOOP("Askel_LayoutWidget", "News Detail");
inline constexpr const char* NewsNext = QT_TRANSLATE_NOOP("Askel_LayoutWidget", "News next");
inline constexpr const char* MoreNews = QT_TRANSLATE_NOOP("Askel_LayoutWidget", "More News");
extern const char* const kExtraSoftKeys[5];

// An IPCall key's value: the display name, "$$" and the address. It splits
// at the last "$$", since an address holds no "$"; a value without one is
// all name.
struct IpCallValue
{
    QString display;
    QString address;
};
IpCallValue splitIpCall(const QString& value);

} // namespace AskelLayoutValues
