/*
 * Binds the shared wallpaper page to the Esquin wallpaper profile and to the translation context
 * "Esquin_ScreenConfig", under which the texts below are marked for lupdate and never read at run
 * time.
 */
#include "Esquin_ScreenConfig.h"

#include "EsquinPagesProfile.h"

namespace {
// Texts of the shared wallpaper page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "UP"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "DOWN"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Choose"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Disable change paper:"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "yes"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Right click to delete"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "The default picture should not be removed."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "OK"),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Cancel"),
    QT_TRANSLATE_NOOP(
        "Esquin_ScreenConfig",
        "Whether you want to permanently delete the pictures? This operation will not be restored."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig",
                      "The picture has been processed and the actual effect may displays "
                      "differently from the original one."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig",
                      "Please select the recommended size of the picture as if possible."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig", "Recommended size: %1 x %2 pixels."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig",
                      "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added."),
    QT_TRANSLATE_NOOP("Esquin_ScreenConfig",
                      "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added."),
};
} // namespace

// The context matches the entries above only while the class keeps its name. Translations must
// keep their placeholders: "%1 x %2" for the recommended size, and in the last text %4 twice,
// since one bound serves width and height alike.
Esquin_ScreenConfig::Esquin_ScreenConfig(QWidget* parent)
    : WallpaperPage(EsquinPages::wallpaper(), staticMetaObject.className(), parent)
{
}
