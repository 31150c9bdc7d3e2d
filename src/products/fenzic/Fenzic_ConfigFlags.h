#pragma once
// The Fenzic configuration-flags byte: one bit per settings page group (the
// bits of PageGroupFlag). A set bit enables the page's tab and makes
// settings_config.xml name its file. Module-wide: it outlives a page, and
// every new Config tab sets bits 0 to 6.

#include "ConfigTabData.h"

namespace Fenzic {

extern unsigned char flagConfig; // 0xFF at start; bit 7 is never used

constexpr unsigned char OtherFlag = PageGroupFlag::Other;
constexpr unsigned char LanguageFlag = PageGroupFlag::Language;
constexpr unsigned char TaskbarFlag = PageGroupFlag::Taskbar;
constexpr unsigned char ScreenSaverFlag = PageGroupFlag::ScreenSaver;
constexpr unsigned char ScreenFlag = PageGroupFlag::Screen;
constexpr unsigned char LayoutFlag = PageGroupFlag::Layout;
constexpr unsigned char ContactsFlag = PageGroupFlag::Contacts;

} // namespace Fenzic
