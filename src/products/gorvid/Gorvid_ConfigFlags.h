#pragma once
// The Gorvid configuration-flags byte, one bit per optional settings page. A
// set bit enables the page's tab and makes the package name the page's file
// (settings_config.xml for the system and peripheral pages, menu.xml for
// contacts). The audio/video and other bits have no tab and are kept nowhere.
// Module-wide: it outlives a page, and every new Config tab sets its five
// bits again; bits 7, 2 and 1 are never used.

namespace Gorvid {

extern unsigned char flagConfig; // 0xFF at start

namespace PageFlag {
constexpr unsigned char Contacts = 0x40;
constexpr unsigned char System = 0x20;
constexpr unsigned char Peripheral = 0x10;
constexpr unsigned char AudioVideo = 0x08;
constexpr unsigned char Other = 0x01;
} // namespace PageFlag

} // namespace Gorvid
