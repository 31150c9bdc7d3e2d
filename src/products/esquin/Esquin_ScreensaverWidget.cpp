/*
 * Binds the shared screensaver page to the Esquin screensaver profile and to the translation
 * context "Esquin_ScreensaverWidget". The array below only marks texts for lupdate and nothing
 * reads it at run time, so its order, including the choice-list texts after the labels, has no
 * effect on the page.
 */
#include "Esquin_ScreensaverWidget.h"

#include "EsquinPagesProfile.h"

namespace {
// Texts of the shared screensaver page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Screen Saver:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Screen Saver Timeout:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "LCD Auto Power Off Time:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Local Pictures:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Browse"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Interval Between Every Two Pictures:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Landscape screen:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Internet Pictures:"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Open Directory"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Error : User-defined Folder size limit is 5M!"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "OK"),
    QT_TRANSLATE_NOOP(
        "Esquin_ScreensaverWidget",
        "The folder \"%1\" cannot be used for the pictures. Please choose a folder with Browse."),
    // The shared choice lists.
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Default Folder"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Local Pictures"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Internet Pictures"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "15 seconds"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "30 seconds"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "1 Minute"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "2 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "5 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "10 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "20 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "30 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "60 Minutes"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "Never"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "3 seconds"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "5 seconds"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "8 seconds"),
    QT_TRANSLATE_NOOP("Esquin_ScreensaverWidget", "10 seconds"),
};
} // namespace

// className() yields the context of every entry above, so renaming the class breaks that match.
// Each choice-list entry must be the shared page's source text exactly, since Qt looks up
// translations by context and source text, and a translation of the folder message must keep its
// %1.
Esquin_ScreensaverWidget::Esquin_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(EsquinPages::screensaver(), staticMetaObject.className(), parent)
{
}
