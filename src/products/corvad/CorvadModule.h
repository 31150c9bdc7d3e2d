#pragma once
// The state the Corvad pages share for the whole run: the page-enable byte,
// the applets and picture sources ticked in the menu, and the page file names
// an opened package gives.

#include <QString>

namespace Corvad {

// One bit per page group; a set bit enables the group's tab and makes
// settings_config.xml and menu.xml name the page's file.
namespace Group {
constexpr unsigned char Contacts = 0x40;
constexpr unsigned char Call = 0x20;
constexpr unsigned char Layout = 0x10;
constexpr unsigned char Screen = 0x08; // wallpapers
constexpr unsigned char Account = 0x04;
constexpr unsigned char Screensaver = 0x02;
constexpr unsigned char Maintenance = 0x01; // and the language file
} // namespace Group

extern unsigned char flagConfig; // 0xFF: every page enabled

// Written only by the menu's check rules: one bit per applet (0x0001 ...
// 0x1000) and per picture-source application (0x01 ... 0x08) ticked in the
// menu. The layout page asks before placing an applet whose bit is clear, the
// screensaver page before using such a source.
extern int flagApplet;
extern unsigned char flagScreensaver;

// File names an opened package gives its pages: the menu's phonebook and
// settings entries and the sections of settings_config.xml fill them, each
// page takes (and empties) its own when it rereads. Bare names only.
extern QString phonebookConfigFile, callConfigFile, settingsConfigFile, accountConfigFile,
    maintenanceConfigFile, languageConfigFile, screensaverConfigFile, backgroundConfigFile, layoutConfigFile;

// Opening a package starts over: every page enabled, no name from an earlier
// package.
void startPackageOpen();

} // namespace Corvad
