/*
 * Builds the Delmor screensaver editor from the shared page, Delmor's choices from
 * DelmorPages::screensaver() and this class's name. The kTexts list is never read at run time.
 * QT_TRANSLATE_NOOP leaves each string as it is and only marks it for extraction, so every text
 * here, down to the timeout and interval choices, gets an entry under this class's context. A text
 * dropped from the list is no longer extracted there.
 */
#include "Delmor_ScreensaverWidget.h"

#include "DelmorPagesProfile.h"

namespace {
// Texts of the shared screensaver page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Screen Saver:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Screen Saver Timeout:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "LCD Auto Power Off Time:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Local Pictures:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Browse"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Interval Between Every Two Pictures:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Internet Pictures:"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Open Directory"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Error : User-defined Folder size limit is 5M!"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "OK"),
    // The shared choice lists.
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Default Folder"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Local Pictures"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Internet Pictures"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "1 Minute"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "2 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "5 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "10 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "20 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "30 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "60 Minutes"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "Never"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "3 seconds"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "5 seconds"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "8 seconds"),
    QT_TRANSLATE_NOOP("Delmor_ScreensaverWidget", "10 seconds"),
};
} // namespace

// staticMetaObject.className() gives "Delmor_ScreensaverWidget", the same string as the context of
// the texts listed above.
Delmor_ScreensaverWidget::Delmor_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(DelmorPages::screensaver(), staticMetaObject.className(), parent)
{
}
