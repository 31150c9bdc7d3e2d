#pragma once
// background_config.xml of the wallpaper pages: which picture of the package's
// wallpaper folder is the wallpaper, and whether the phone user may change it.

#include <QString>
#include <optional>

struct BackgroundConfig
{
    QString wallpaper;          // relative to the package root, "wallpaper/<file>"
    bool disableChange = false; // disable-change-wallpaper
};

// What a read found; a value the file does not give stays unset.
struct BackgroundConfigRead
{
    bool ok = false;
    std::optional<QString> wallpaper; // the last child of the last background
    std::optional<bool> disableChange;
};

class BackgroundConfigFile
{
public:
    static bool write(const QString& path, const BackgroundConfig& config, QString* error = nullptr);
    // Any root element is accepted. Every child of a background element is a
    // wallpaper path (the last one wins); of a config element only a first
    // child named disable-change-wallpaper counts, and only "1" means checked.
    static BackgroundConfigRead read(const QString& path);
};
