/*
 * Builds the Delmor drag palette from the Delmor layout profile and fills it once at construction.
 * The caption table is never read at run time: it repeats the profile's application and applet
 * names under the Delmor_DragWidget context so the translation tools collect them there, and it
 * must follow the profile whenever an entry is added or renamed there.
 */
#include "Delmor_DragWidget.h"

#include "DelmorLayoutProfile.h"

Delmor_DragWidget::Delmor_DragWidget(QWidget* parent) : PaletteWidgetOf(delmorLayoutProfile(), parent)
{
    // init() is called here in the body, after the base has been given the profile, rather than by
    // the base's constructor.
    init();
}

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Call History"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Call"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Message"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Market"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Gallery3D"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Email"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Factory Functions"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Browser"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "MediaPlayer"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Search"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Clock"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Settings"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Music"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Weather_applet"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "Account_applet"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "RSSNews_applet"),
    QT_TRANSLATE_NOOP("Delmor_DragWidget", "RunningApp_applet"),
};
