/*
 * Builds the Halvic screensaver editor from the shared screensaver page, with
 * HalvicPages::screensaver() as its profile. The kTexts array is never read. It lists the shared
 * page's labels, its message and every entry of its choice lists under the
 * "Halvic_ScreensaverWidget" context so that translation tools collect them. A translation is
 * found by its exact source text, so each entry must match the shared page's text exactly.
 */
#include "Halvic_ScreensaverWidget.h"

#include "HalvicPagesProfile.h"

namespace {
// Texts of the shared screensaver page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Screen Saver:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Screen Saver Timeout:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "LCD Auto Power Off Time:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Local Pictures:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Browse"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Interval Between Every Two Pictures:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Internet Pictures:"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Open Directory"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Error : User-defined Folder size limit is 5M!"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "OK"),
    // The shared choice lists.
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Default Folder"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Local Pictures"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Internet Pictures"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "15 seconds"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "30 seconds"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "1 Minute"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "2 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "5 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "10 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "20 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "30 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "60 Minutes"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "Never"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "3 seconds"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "5 seconds"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "8 seconds"),
    QT_TRANSLATE_NOOP("Halvic_ScreensaverWidget", "10 seconds"),
};
} // namespace

// staticMetaObject.className() gives "Halvic_ScreensaverWidget", the string used as the context of
// every kTexts entry; renaming the class means renaming that context too.
Halvic_ScreensaverWidget::Halvic_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(HalvicPages::screensaver(), staticMetaObject.className(), parent)
{
}
