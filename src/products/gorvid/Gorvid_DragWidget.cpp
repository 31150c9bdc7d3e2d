/*
 * Gives the shared palette widget the Gorvid layout profile; paging and icon handling live in
 * PaletteWidgetOf. The icons are Gorvid_DragIcon, which is built over the same gorvidLayoutProfile
 * function, so the palette and its icons read one profile. The kCaptions table is never read at
 * run time. It exists only so that translation extraction files each caption under the
 * Gorvid_DragWidget context, where this palette's texts are looked up. A caption the profile gains
 * needs its own entry there to be translatable.
 */
#include "Gorvid_DragWidget.h"

#include "GorvidLayoutProfile.h"

// The base receives what gorvidLayoutProfile() returns before this body runs.
Gorvid_DragWidget::Gorvid_DragWidget(QWidget* parent) : PaletteWidgetOf(gorvidLayoutProfile(), parent)
{
    // It is called in the body, so it runs on the complete Gorvid_DragWidget object rather than on
    // its base part alone.
    init();
}

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Settings"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Call History"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Phone"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "SMS"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "PNP"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Music"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Email"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Browser"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Clock"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Backup"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Camera"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Conf"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "MPK"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Call"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Schedule"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "CallHistory"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Recording"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Vt Market"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "User Guide"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Google Settings"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "MPK(5X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "MPK(4X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "MPK(2X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Bookmarks(3X2)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Account(5X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Account(5X2)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Account(3X2)"),
    QT_TRANSLATE_NOOP("Gorvid_DragWidget", "Search"),
};
