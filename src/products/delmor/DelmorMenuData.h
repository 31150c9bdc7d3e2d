#pragma once
// The Delmor launcher menu as data for the shared menu machinery: catalogue
// (applications that carry their own home-screen widget among them), labels,
// pinned rows and the six settings_config.xml sections, always written. Its
// dialect: rules run on every change of an entry and report a widget's name
// before its application's, no partner rules, no boot value, no flags byte,
// imports known by their APK's name and asked for their widget's size.

struct ProductMenuData;

const ProductMenuData& delmorMenuData();
