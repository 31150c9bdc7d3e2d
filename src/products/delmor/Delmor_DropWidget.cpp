/*
 * Builds the Delmor home-screen grid editor on the Delmor layout profile, then sets its texts and
 * loads the default layout. Neither table below is read at run time: the first lists the shared
 * grid's prompts, such as the question before loading an applet and the no-room notice; the second
 * repeats the profile's captions, the same list as the drag palette's, under the Delmor_DropWidget
 * context, so both lists must change with the profile.
 */
#include "Delmor_DropWidget.h"

#include "DelmorLayoutProfile.h"

Delmor_DropWidget::Delmor_DropWidget(QWidget* parent) : HomeScreenGridOf(delmorLayoutProfile(), parent)
{
    // retranslate() runs before loadDefaultLayout(), so the grid's texts are set before any entry
    // is placed.
    retranslate();
    // Called once per grid, at construction, so each new grid begins from the default layout.
    loadDefaultLayout();
}

// For the translators: texts shown through the shared grid.
[[maybe_unused]] static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_DropWidget",
                      "The applet need to be loaded first.Are you sure to load the applet?"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "OK"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Cancel"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Desktop"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "No more room on this Home screen."),
};

// For the translators: the captions of the layout profile's tables, shown in this class's context.
[[maybe_unused]] static const char* const kCaptions[] = {
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Call History"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Call"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Message"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "BlackList"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Market"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Gallery3D"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Email"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Factory Functions"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Downloads"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Contacts"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Browser"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Calculator"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "FileManager"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "IP Location"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "MediaPlayer"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Search"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Calendar"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Clock"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Settings"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Music"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Weather_applet"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "Account_applet"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "RSSNews_applet"),
    QT_TRANSLATE_NOOP("Delmor_DropWidget", "RunningApp_applet"),
};
