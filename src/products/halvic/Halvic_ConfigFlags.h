#pragma once
// The Halvic configuration-flags byte, one bit per settings page group (the
// bits of PageGroupFlag). A set bit enables the page's tab and makes
// settings_config.xml (or, for contacts, menu.xml) name its file. The task bar
// and screen saver bits have no tab in this product. Module-wide: it outlives
// a page, and every new Config tab sets bits 0 to 6 again; bit 7 is never used.

namespace Halvic {

extern unsigned char flagConfig; // 0xFF at start

} // namespace Halvic
