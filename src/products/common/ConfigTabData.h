#pragma once
// The rows of a product's Config Setting tab: one page group each, with its
// label, icon, bit of the product's flags byte and place in the grid.

#include <QString>
#include <QVector>

struct ConfigTabRow
{
    const char* label = "";  // source text, translated in the tab's context
    QString icon;            // 48 x 48 row icon
    unsigned char mask = 0;  // the page group's bit
    int row = 0;             // grid cell of the icon; the box stands right of it
    int column = 0;
};

struct ConfigTabData
{
    const char* trContext = "";
    unsigned char* flags = nullptr;
    QVector<ConfigTabRow> rows; // in the order boxes are connected, checked and re-synced
};
