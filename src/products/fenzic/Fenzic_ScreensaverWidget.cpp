/*
 * Builds the Fenzic screensaver editor on the shared screensaver page, passing the Fenzic
 * screensaver profile and this class's name as translation context. The array is never read at run
 * time; it marks the shared page's labels, messages and choice lists for the translation tools
 * under Fenzic_ScreensaverWidget. Each timeout and interval choice, such as "15 seconds" or "3
 * seconds", is its own entry, so translators see it whole. The folder message holds %1, which a
 * translation has to keep.
 */
#include "Fenzic_ScreensaverWidget.h"

#include "FenzicPagesProfile.h"

namespace {
// Texts of the shared screensaver page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Screen Saver:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Screen Saver Timeout:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "LCD Auto Power Off Time:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Local Pictures:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Browse"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Interval Between Every Two Pictures:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Landscape screen:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Internet Pictures:"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Open Directory"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Error : User-defined Folder size limit is 5M!"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "OK"),
    QT_TRANSLATE_NOOP(
        "Fenzic_ScreensaverWidget",
        "The folder \"%1\" cannot be used for the pictures. Please choose a folder with Browse."),
    // The shared choice lists.
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Default Folder"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Local Pictures"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Internet Pictures"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "15 seconds"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "30 seconds"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "1 Minute"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "2 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "5 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "10 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "20 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "30 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "60 Minutes"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Never"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "3 seconds"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "5 seconds"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "8 seconds"),
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "10 seconds"),
};
} // namespace

// className() must keep matching the context string in the array above, or the marked texts lose
// their translations.
Fenzic_ScreensaverWidget::Fenzic_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(FenzicPages::screensaver(), staticMetaObject.className(), parent)
{
}
