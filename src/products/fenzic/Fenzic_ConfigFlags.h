#pragma once
// The Fenzic configuration-flags byte: one bit per settings page group. A set
// bit enables the page's tab and makes settings_config.xml name its file.
// Module-wide: it outlives a page, and every new Config tab sets bits 0 to 6.

namespace Fenzic {

extern unsigned char flagConfig; // 0xFF at start; bit 7 is never used

constexpr unsigned char OtherFlag = 0x01;       // widget settings
constexpr unsigned char LanguageFlag = 0x02;    // language and keyboard
constexpr unsigned char TaskbarFlag = 0x04;     // task bar
constexpr unsigned char ScreenSaverFlag = 0x08; // screen saver
constexpr unsigned char ScreenFlag = 0x10;      // wallpapers
constexpr unsigned char LayoutFlag = 0x20;      // home-screen layout (and desktop_config.xml)
constexpr unsigned char ContactsFlag = 0x40;    // contacts

} // namespace Fenzic
