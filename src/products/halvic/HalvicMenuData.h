#pragma once
// The Halvic launcher menu as data for the shared menu machinery: catalogue,
// labels, pinned rows, linked entries, the seven settings_config.xml sections
// in this product's order, and the module state the menu shares with the
// Halvic page. No folder command, no widget size asked, no home button
// setting; the editor keeps a fixed size.

struct ProductMenuData;

const ProductMenuData& halvicMenuData();
