#pragma once
// background_config.xml of the wallpaper pages: which picture of the package's
// wallpaper folder is the wallpaper, whether the phone user may change it,
// and for the products that keep them here the number of home screens and
// the home screen.

#include <QString>
#include <optional>

struct BackgroundConfig
{
    BackgroundConfig() = default;
    BackgroundConfig(QString picture, bool disable) : wallpaper(std::move(picture)), disableChange(disable) {}

    QString wallpaper;            // relative to the package root, "wallpaper/<file>"
    bool disableChange = false;   // disable-change-wallpaper
    bool hasDisableChange = true; // whether the config element is written at all
    // Attributes of the background element, written when set.
    std::optional<int> desktopNum;
    std::optional<int> homeIndex; // counted from 0
};

// What a read found; a value the file does not give stays unset.
struct BackgroundConfigRead
{
    bool ok = false;
    QString root;                     // the root element's name
    std::optional<QString> wallpaper; // the last child of the last background
    std::optional<bool> disableChange;
    // The attributes of the last background element, as written (a text
    // that is no number leaves them unset).
    std::optional<int> desktopNum;
    std::optional<int> homeIndex;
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
