#pragma once
// The Esquin configuration-flags byte, one bit per settings page group (the
// bits of PageGroupFlag). A set bit enables the page's tab and makes
// settings_config.xml name its file. Module-wide: it outlives a page, and
// every new Config tab sets bits 0 to 6 again; bit 7 is never used.

namespace Esquin {

extern unsigned char flagConfig; // 0xFF at start

} // namespace Esquin
