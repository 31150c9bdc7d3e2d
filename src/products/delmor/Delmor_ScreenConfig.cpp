/*
 * Supplies the Delmor settings for the shared wallpaper page. profile() builds one
 * WallpaperProfile on its first call and returns it from then on. The constructor hands that
 * profile to WallpaperPage together with the class name, which matches the context of the texts
 * listed here and in the profile.
 */
#include "Delmor_ScreenConfig.h"

namespace {
// Texts of the shared wallpaper page, listed here for the translators.
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "UP"),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "DOWN"),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "Choose"),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "Right click to delete"),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "The default picture should not be removed."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "OK"),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "Cancel"),
    QT_TRANSLATE_NOOP(
        "Delmor_ScreenConfig",
        "Whether you want to permanently delete the pictures? This operation will not be restored."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig",
                      "The picture has been processed and the actual effect may displays "
                      "differently from the original one."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig",
                      "Please select the recommended size of the picture as if possible."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "Recommended size: %1 x %2 pixels."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig",
                      "%1 is no picture that the phone can show (PNG, JPEG, BMP or GIF). Nothing was added."),
    QT_TRANSLATE_NOOP("Delmor_ScreenConfig",
                      "%1 is %2 x %3 pixels. A picture may be at most %4 x %4 pixels. Nothing was added."),
};
} // namespace

const WallpaperProfile& Delmor_ScreenConfig::profile()
{
    // A function-local static, initialised once even with concurrent callers, and kept until the
    // program ends.
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // In ./config, where an administrator may replace them.
        for (int n = 1; n <= 14; ++n)
            p.defaults << WallpaperDefault{QStringLiteral("./config/Delmor_default%1.png").arg(n),
                                           QStringLiteral("default%1.png").arg(n)};
        // The same 640 by 272 that the choose caption recommends.
        p.keptSize = QSize(640, 272);
        // Kept untranslated; the macro only marks the text for the translation tools.
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Delmor_ScreenConfig",
            "Select an image. Recommended dimension: 640*272. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Delmor_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        p.disableChangeRow = false;
        // The layout keeps its screens and home screen here.
        p.screenAttributes = true;
        return p;
    }();
    return profile;
}

// profile() runs in the base initializer, so the static exists before WallpaperPage is built.
Delmor_ScreenConfig::Delmor_ScreenConfig(QWidget* parent)
    : WallpaperPage(profile(), staticMetaObject.className(), parent)
{
}
