/*
 * Gives the shared home-screen grid the Gorvid layout profile, so the editor's cells, screens and
 * dock follow that profile and the icons it places are Gorvid_DropIcon. The constructor translates
 * its texts first and then loads the default layout. Neither string table is read at run time.
 * They exist so that translation extraction files the grid's messages and the profile's captions
 * under the Gorvid_DropWidget context, where the grid shows them. The captions are listed apart
 * from the palette's, which files the same texts under Gorvid_DragWidget.
 */
#include "Gorvid_DropWidget.h"

#include "GorvidLayoutProfile.h"

// This is the same profile function the palette uses, so the palette and the grid read one
// profile.
Gorvid_DropWidget::Gorvid_DropWidget(QWidget* parent) : HomeScreenGridOf(gorvidLayoutProfile(), parent)
{
    // It is called from this body rather than from the base constructor. Only once the derived
    // part exists does the object's meta-object name Gorvid_DropWidget, the context that the
    // tables below fill.
    retranslate();
    // Loads last, on the fully built and translated grid.
    loadDefaultLayout();
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "OK"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "No more room on this Home screen."),
};

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Settings"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Call History"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Phone"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "SMS"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "PNP"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Music"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Email"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Browser"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Clock"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Backup"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Camera"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Conf"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "MPK"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Call"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Schedule"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "CallHistory"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Recording"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Vt Market"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "User Guide"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Google Settings"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "MPK(5X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "MPK(4X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "MPK(2X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Bookmarks(3X2)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Account(5X3)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Account(5X2)"),
    QT_TRANSLATE_NOOP("Gorvid_DropWidget", "Account(3X2)"),
};
