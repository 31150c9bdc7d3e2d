/*
 * Supplies the standard screensaver choices. Each pair is an untranslated display text and the
 * value written to the file, and ScreensaverPage matches values read back against these strings
 * exactly.
 */
#include "ScreensaverProfile.h"

ScreensaverProfile ScreensaverProfile::standard()
{
    // The texts are shown translated in each product's page context.
    ScreensaverProfile p;
    p.sources = {{"Default Folder", "2"}, {"Local Pictures", "3"}, {"Internet Pictures", "6"}};
    // localSource and internetSource are indexes into sources, pointing at the "Local Pictures"
    // and "Internet Pictures" entries above.
    p.localSource = 1;
    p.internetSource = 2;
    p.timeouts = {{"15 seconds", "15"},   {"30 seconds", "30"},   {"1 Minute", "60"},
                  {"2 Minutes", "120"},   {"5 Minutes", "300"},   {"10 Minutes", "600"},
                  {"20 Minutes", "1200"}, {"30 Minutes", "1800"}, {"Never", "-1"}};
    p.lcdOffTimes = {{"2 Minutes", "120"},   {"5 Minutes", "300"},   {"10 Minutes", "600"},
                     {"20 Minutes", "1200"}, {"30 Minutes", "1800"}, {"60 Minutes", "3600"},
                     {"Never", "-1"}};
    p.intervals = {{"3 seconds", "3"}, {"5 seconds", "5"}, {"8 seconds", "8"}, {"10 seconds", "10"}};
    p.folderName = QStringLiteral("self_define_folder");
    // 5242880 is 5 × 1024 × 1024, the 5M named in the page's folder size error.
    p.folderLimit = 5242880;
    return p;
}
