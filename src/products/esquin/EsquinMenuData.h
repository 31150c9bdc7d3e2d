#pragma once
// The Esquin launcher menu as data for the shared menu machinery: catalogue,
// labels, pinned rows, linked entries, settings_config.xml sections and the
// module state the menu shares with the Esquin page.

#include <QVector>

struct MenuLabel;
struct ProductMenuData;

const ProductMenuData& esquinMenuData();

// The short texts the reverse lookup of Esquin_Menu knows, with the
// func-name each stands for (source texts of the Esquin_Menu context).
const QVector<MenuLabel>& esquinShortLabels();
