/*
 * Builds the Esquin drag palette from the shared palette widget, driven by Esquin's layout
 * profile. It also lists, in the Esquin_DragWidget context, the captions of the profile's
 * applications and applets, so the palette shows them translated. Esquin_DropWidget keeps the same
 * caption list in its own context. A caption added to the layout profile therefore has to be added
 * to both lists to be translated in both widgets. The class is declared outside any namespace, so
 * its class name matches the "Esquin_DragWidget" context used in the list.
 */
#include "Esquin_DragWidget.h"

#include "EsquinLayoutProfile.h"

// The profile reference comes from esquinLayoutProfile().
Esquin_DragWidget::Esquin_DragWidget(QWidget* parent) : PaletteWidgetOf(esquinLayoutProfile(), parent)
{
    // init() is called from this constructor, after the base is built, so virtual calls made
    // during it resolve to this class's overrides.
    init();
}

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Settings"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Call History"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Phone"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "SMS"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "VT Market"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "PNP"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "BS-IM&P"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Gallery"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Music"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Email"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Diagnosis"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Browser"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Lync Setup"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Clock"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Backup"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Camera"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Conf"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "FTPServer"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "MPK"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Recorder"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Voice Mail"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "MPK(5X3)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "MPK(4X3)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "MPK(2X3)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "DigitalClock"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "AnalogClock"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "SystemSettings(5X1)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "SystemSettings(3X1)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "RSSNews"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Bookmarks(3X2)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "WeatherForecast"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Account(5X3)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Account(5X2)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Account(3X2)"),
    QT_TRANSLATE_NOOP("Esquin_DragWidget", "Search"),
};
