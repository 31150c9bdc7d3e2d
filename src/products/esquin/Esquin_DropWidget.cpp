/*
 * Builds an Esquin home screen from the shared grid, driven by Esquin's layout profile, and loads
 * its default layout when it is created. Two lists in the Esquin_DropWidget context feed the
 * translators. The first holds the grid's own messages: the restore hint, the applet-loading
 * question, the full-screen and repeated-item warnings. The second holds the same captions as
 * Esquin_DragWidget's list. The escaped bytes in the repeated-item message belong to its source
 * text, so they must stay byte for byte as they are for the translation to match.
 */
#include "Esquin_DropWidget.h"

#include "EsquinLayoutProfile.h"

Esquin_DropWidget::Esquin_DropWidget(QWidget* parent) : HomeScreenGridOf(esquinLayoutProfile(), parent)
{
    // Texts are set first, so the grid is labelled in the current language before any layout is
    // placed.
    retranslate();
    // Every new grid starts from the default layout.
    loadDefaultLayout();
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Right-click restore default"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "OK"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "No more room on this Home screen."),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Custom menu"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Menu items can\xe2\x80\x99t be repeated."),
};

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Settings"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Call History"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Phone"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "SMS"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "PNP"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Music"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Email"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Browser"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Clock"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Backup"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Camera"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Conf"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "MPK"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "MPK(5X3)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "MPK(4X3)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "MPK(2X3)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Bookmarks(3X2)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Account(5X3)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Account(5X2)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Account(3X2)"),
    QT_TRANSLATE_NOOP("Esquin_DropWidget", "Search"),
};
