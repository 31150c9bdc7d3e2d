#pragma once
// The Fenzic launcher menu: catalogue, labels, pinned rows, linked-entry rules
// and settings_config.xml sections, as one data set for the shared machinery.

struct ProductMenuData;

const ProductMenuData& fenzicMenuData();
