/*
 * Holds the English source texts of the layout table's applets and soft keys as translatable
 * strings, indexed by row. It also splits the stored value of an IPCall key into its name and
 * address.
 */
#include "AskelLayoutValues.h"

#include <QCoreApplication>

namespace AskelLayoutValues {

// Row i of the applet column stores kApplets[i] in the file and shows its translation in the
// context Askel_LayoutWidget; row 0 is None. AppletCount sizes the array, so the list and the
// count must change together.
const char* const kApplets[AppletCount] = {QT_TRANSLATE_NOOP("Askel_LayoutWidget", "None"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "RSS News"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Weather"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Analog Clock"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Digital Clock"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Information"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Calendar"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Stock"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Horoscope"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Today"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Multimedia News"),
                                           QT_TRANSLATE_NOOP("Askel_LayoutWidget", "ZYL APPLET")};

// The same rule holds for soft keys, whose count is held to SoftKeyCount; an IPCall key's value is
// further split by splitIpCall.
const char* const kSoftKeys[SoftKeyCount] = {QT_TRANSLATE_NOOP("Askel_LayoutWidget", "None"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "DND"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Call History"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Menu"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Switch Screen"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Phone Book"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Volume Up"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Volume Down"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Headset"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Demo"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Video Off"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "IPCall"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "TV_LCD"),
                                             QT_TRANSLATE_NOOP("Askel_LayoutWidget", "Skype")};

// Gathers the five applet soft keys declared in the header under one name, in the order listed
// there.
const char* const kExtraSoftKeys[5] = {ZylF1, ZylF2, NewsDetail, NewsNext, MoreNews};

IpCallValue splitIpCall(const QString& value)
{
    // lastIndexOf picks the final "$$". For "x$$y$$z" the cut is at 4, giving display "x$$y" and
    // address "z", and the +2 skips both dollar signs.
    const int at = value.lastIndexOf(QLatin1String("$$"));
    // Without the marker the whole value is the display name and the address is empty.
    if (at < 0)
        return {value, QString()};
    return {value.left(at), value.mid(at + 2)};
}

} // namespace AskelLayoutValues
