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
    QT_TRANSLATE_NOOP("Fenzic_ScreensaverWidget", "Ok"),
    QT_TRANSLATE_NOOP(
        "Fenzic_ScreensaverWidget",
        "The folder \"%1\" cannot be used for the pictures. Please choose a folder with Browse."),
};
} // namespace

Fenzic_ScreensaverWidget::Fenzic_ScreensaverWidget(QWidget* parent)
    : ScreensaverPage(FenzicPages::screensaver(), staticMetaObject.className(), parent)
{
}
