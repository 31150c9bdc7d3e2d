#pragma once
// The rows of a product's Config Setting tab: one page group each, with its
// label, icon, bit of the product's flags byte and place in the grid.

#include <QString>
#include <QVector>

struct ConfigTabRow
{
    const char* label = ""; // source text, translated in the tab's context
    QString icon;           // 48 x 48 row icon
    unsigned char mask = 0; // the page group's bit
    int row = 0;            // grid cell of the icon; the box stands right of it
    int column = 0;
    // Built and kept in step with its bit by its own box, but never shown and
    // left alone when the boxes follow the byte.
    bool hidden = false;
};

// The seven page groups of a Config Setting tab with one row per switchable
// page, as the products that have such a tab number them in their flags byte.
namespace PageGroupFlag {
constexpr unsigned char Other = 0x01;       // widget settings
constexpr unsigned char Language = 0x02;    // language and keyboard
constexpr unsigned char Taskbar = 0x04;     // task bar
constexpr unsigned char ScreenSaver = 0x08; // screen saver
constexpr unsigned char Screen = 0x10;      // wallpapers
constexpr unsigned char Layout = 0x20;      // home-screen layout (and desktop_config.xml)
constexpr unsigned char Contacts = 0x40;    // contacts
} // namespace PageGroupFlag

// The seven rows in their usual grid, in box order (contacts, layout, screen,
// task bar, screen saver, language, widget); each icon is iconPrefix + the
// group's picture name + ".png".
QVector<ConfigTabRow> pageGroupRows(const QString& iconPrefix);

struct ConfigTabData
{
    const char* trContext = "";
    unsigned char* flags = nullptr;
    QVector<ConfigTabRow> rows; // in the order boxes are connected, checked and re-synced
};
