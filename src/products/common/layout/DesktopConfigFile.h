#pragma once
// desktop_config.xml: the screen count, home screen and soft-key settings
// that the favorites file does not carry.

#include <QString>

struct DesktopConfig
{
    int screenCount = 4;
    int homeScreen = 2; // counted from 1; the file holds it less one
    int menuType = 0;   // soft-key type 0 to 2
    bool changeSoftKey = false;

    // Brings every value into the range the editor works with: 1 to
    // maxScreens screens, a home screen among them, a known soft-key type.
    void clamp(int maxScreens);
};

namespace DesktopConfigFile {

// Reads the elements it knows, at any depth, into config; missing elements
// leave their values, text that is no number reads 0, values read before an
// XML error stay. False only when the file cannot be opened (config untouched).
bool read(const QString& path, DesktopConfig& config);
// Writes the screen count and home screen, and with softKeys the soft-key
// type and choice; false (reported) when the file was not written.
bool write(const QString& path, const DesktopConfig& config, bool softKeys = true);

} // namespace DesktopConfigFile
