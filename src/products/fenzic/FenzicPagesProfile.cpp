#include "FenzicPagesProfile.h"

#include <QCoreApplication>

namespace FenzicPages {

const WallpaperProfile& wallpaper()
{
    static const WallpaperProfile profile = [] {
        WallpaperProfile p;
        // Picture 1 and 13 to 16 are PNG, 2 to 12 JPEG.
        for (int n = 1; n <= 16; ++n) {
            const QString suffix = (n == 1 || n >= 13) ? QStringLiteral("png") : QStringLiteral("jpg");
            p.defaults << WallpaperDefault{QStringLiteral(":/wallpaper/Fenzic_default%1.%2").arg(n).arg(suffix),
                                           QStringLiteral("default%1.%2").arg(n).arg(suffix)};
        }
        p.keptSize = QSize(1920, 1080);
        p.chooseCaption = QT_TRANSLATE_NOOP(
            "Fenzic_ScreenConfig",
            "Select an image. Recommended dimension: 1920*1080. Recommended size: less than 500K.");
        p.chooseFilter = QT_TRANSLATE_NOOP("Fenzic_ScreenConfig", "Image Files (*.png *.jpg *.bmp)");
        return p;
    }();
    return profile;
}

} // namespace FenzicPages
