/*
 * Builds the Fenzic drag palette from the Fenzic layout profile and marks that profile's table
 * captions for translation in this class's context. The constructor hands the profile to the
 * shared palette base and then calls init() from its own body. The caption array is never read at
 * run time: QT_TRANSLATE_NOOP returns each string unchanged and only lets the translation tools
 * collect it under Fenzic_DragWidget.
 */
#include "Fenzic_DragWidget.h"

#include "FenzicLayoutProfile.h"

// The drop widget's constructor is handed the result of the same fenzicLayoutProfile() call, so
// the palette and the grid take their tables from one profile function.
Fenzic_DragWidget::Fenzic_DragWidget(QWidget* parent) : PaletteWidgetOf(fenzicLayoutProfile(), parent)
{
    // Runs after the base constructor has finished, when virtual calls and metaObject() already
    // resolve to Fenzic_DragWidget rather than to the base.
    init();
}

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Settings"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Call History"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Phone"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "SMS"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "PNP"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Music"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Email"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Browser"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Clock"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Backup"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Camera"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Conf"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "MPK"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "MPK(3X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "MPK(2X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "MPK(4X4)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "PhoneWidget"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Bookmarks(2X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Account(4X3)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Account(4X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Account(2X2)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Account(Fixed)"),
    QT_TRANSLATE_NOOP("Fenzic_DragWidget", "Search"),
};
