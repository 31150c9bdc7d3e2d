#pragma once
// screensaver_config.xml: the picture source, the screen saver and LCD
// time-outs, the picture folder, the interval, the orientation (for the
// products that offer it) and the internet address, as text elements under
// the root "screensaver".
// Errors go to standard error in the program's standard lines.

#include <QString>
#include <optional>

struct ScreensaverConfig
{
    QString type;
    QString time;
    QString lcdoff;
    QString folder;
    QString folderRealName;
    QString interval;
    QString forceOrientation; // null: no element (the products without the row)
    QString http;
};

// What a read found; an element the file lacks stays unset (the last of
// several elements of one name wins).
struct ScreensaverConfigRead
{
    bool ok = false;
    std::optional<QString> type;
    std::optional<QString> time;
    std::optional<QString> lcdoff;
    std::optional<QString> folder;
    std::optional<QString> folderRealName;
    std::optional<QString> interval;
    std::optional<QString> forceOrientation;
    std::optional<QString> http;
};

class ScreensaverConfigFile
{
public:
    static bool write(const QString& path, const ScreensaverConfig& config);
    // Refuses a file whose root is not "screensaver".
    static ScreensaverConfigRead read(const QString& path);
};
