#pragma once
// The Gorvid launcher menu as data for the shared menu machinery: catalogue,
// labels, pinned rows, linked entries, the two settings_config.xml sections
// and the module state the menu shares with the Gorvid page. Its dialect:
// rules run on every change of an entry, imports are known by their APK's
// name and carry no package in menu.xml, new entries without "hide" start
// hidden, the property panel stays out of sight and there is no folder
// command.

struct ProductMenuData;

const ProductMenuData& gorvidMenuData();
