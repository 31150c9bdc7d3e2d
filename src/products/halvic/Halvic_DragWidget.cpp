/*
 * Builds the Halvic drag palette from halvicLayoutProfile(). A static array lists the captions of
 * that profile's tables in this class's translation context, only so the translation tools collect
 * them. Nothing reads the array at run time. The captions come from the profile and are translated
 * where they are shown. A caption added to the profile needs a line here and another in
 * Halvic_DropWidget.cpp's list, each under its own class name as context.
 */
#include "Halvic_DragWidget.h"

#include "HalvicLayoutProfile.h"

// The same profile function is also Halvic_DragIcon's template argument, so the palette and its
// icons always read one profile.
Halvic_DragWidget::Halvic_DragWidget(QWidget* parent) : PaletteWidgetOf(halvicLayoutProfile(), parent)
{
    // init() runs from the derived constructor, so by the language rules any virtual call made
    // during it reaches Halvic_DragWidget, not the base.
    init();
}

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Settings"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "CallHistory"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Schedule"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Information"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Phone"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "User helper"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "PNP"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Music"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Email"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Browser"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "File Manager"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Clock"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Backup"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Camera"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Conference"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "FTP Server"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "MPK"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "SMS"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "MPK (5x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "MPK (4x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "MPK (2x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Setting DND (1x1)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "System Setting (2x1)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "System Setting (3x1)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Bookmark (3x2)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Weather Forecast (3x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Account Call Forwarding Setup (3x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Account name (5x3)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Account name (5x2)"),
    QT_TRANSLATE_NOOP("Halvic_DragWidget", "Account name (3x2)"),
};
