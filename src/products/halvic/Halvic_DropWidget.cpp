/*
 * Builds the Halvic home-screen grid from halvicLayoutProfile(), translates it, then loads the
 * default layout. Two static arrays, never read at run time, record texts in this class's
 * translation context for the translation tools. The first holds the grid's own prompts, buttons
 * and messages; the second holds the layout profile's captions. The caption list is the same as
 * Halvic_DragWidget.cpp's plus "Search". Keep the two in step when the profile changes, each under
 * its own class name.
 */
#include "Halvic_DropWidget.h"

#include "HalvicLayoutProfile.h"

// The profile is the same one the drag palette uses, so items dragged from the palette match what
// the grid expects.
Halvic_DropWidget::Halvic_DropWidget(QWidget* parent) : HomeScreenGridOf(halvicLayoutProfile(), parent)
{
    // Called here, once the object is a Halvic_DropWidget, so texts are looked up in this class's
    // context and not the base's.
    retranslate();
    // Runs last, after translation, so the grid opens already filled. Any virtual call made from
    // it reaches this class.
    loadDefaultLayout();
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "OK"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "No more room on this Home screen."),
    QT_TRANSLATE_NOOP("Halvic_DropWidget",
                      "The phone's call screen: it shows as it is, nothing can be placed on it."),
};

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Settings"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "CallHistory"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Schedule"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Information"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Phone"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "User helper"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "PNP"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Music"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Email"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Browser"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "File Manager"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Clock"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Backup"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Camera"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Conference"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "FTP Server"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "MPK"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "SMS"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "MPK (5x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "MPK (4x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "MPK (2x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Setting DND (1x1)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "System Setting (2x1)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "System Setting (3x1)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Bookmark (3x2)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Weather Forecast (3x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Account Call Forwarding Setup (3x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Account name (5x3)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Account name (5x2)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Account name (3x2)"),
    QT_TRANSLATE_NOOP("Halvic_DropWidget", "Search"),
};
