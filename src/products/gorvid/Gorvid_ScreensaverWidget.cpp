/*
 * Builds the Gorvid screensaver editor by handing the shared screensaver page Gorvid's screensaver
 * profile and this class's name. The texts below are marked with QT_TRANSLATE_NOOP, which only
 * lets the translation tools collect them and does nothing at run time. They are marked under the
 * context "Gorvid_ScreensaverWidget", which is the same name the constructor passes. That lets
 * texts shown by the shared page get entries under this class.
 */
#include "Gorvid_ScreensaverWidget.h"

#include "GorvidPagesProfile.h"

namespace {
// Texts of the shared screensaver page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Screen Saver:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Screen Saver Timeout:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "LCD Auto Power Off Time:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Local Pictures:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Browse"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Interval Between Every Two Pictures:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Internet Pictures:"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Open Directory"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Error : User-defined Folder size limit is 5M!"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "OK"),
    // The shared choice lists.
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Default Folder"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Local Pictures"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Internet Pictures"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "15 seconds"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "30 seconds"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "1 Minute"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "2 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "5 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "10 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "20 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "30 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "60 Minutes"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "Never"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "3 seconds"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "5 seconds"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "8 seconds"),
    QT_TRANSLATE_NOOP("Gorvid_ScreensaverWidget", "10 seconds"),
};
} // namespace

// The name comes from the meta-object, so it follows the class name. If the class is renamed, the
// context strings in kTexts must be renamed with it, or the two stop matching.
Gorvid_ScreensaverWidget::Gorvid_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(GorvidPages::screensaver(), staticMetaObject.className(), parent)
{
}
