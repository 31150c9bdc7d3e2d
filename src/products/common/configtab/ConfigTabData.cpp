/*
 * Builds the seven page-group rows of a Config Setting tab from one fixed table, each with its
 * grid cell, its bit and an icon path made from the prefix.
 */
#include "ConfigTabData.h"

QVector<ConfigTabRow> pageGroupRows(const QString& iconPrefix)
{
    struct Row
    {
        const char* label;
        const char* picture;
        unsigned char mask;
        int row;
        int column;
    };
    // Labels are translated in the product tab's context, which lists them.
    static const Row kRows[] = {
        {"contactsSetting:", "Contacts", PageGroupFlag::Contacts, 0, 0},
        {"LayoutSetting:", "Layout", PageGroupFlag::Layout, 0, 4},
        {"ScreenSetting:", "Screen", PageGroupFlag::Screen, 1, 0},
        {"TaskbarSetting:", "Taskbar", PageGroupFlag::Taskbar, 2, 4},
        {"ScreenSaverSetting:", "ScreenSaver", PageGroupFlag::ScreenSaver, 1, 4},
        {"languageSetting:", "Language", PageGroupFlag::Language, 2, 0},
        {"widgetSetting:", "Advance", PageGroupFlag::Other, 3, 0},
    };
    QVector<ConfigTabRow> rows;
    // The table order is the box order; for example, the prefix "icons/" gives
    // "icons/Contacts.png" for the first row.
    for (const Row& r : kRows)
        rows.append({r.label, iconPrefix + QLatin1String(r.picture) + QStringLiteral(".png"), r.mask, r.row,
                     r.column});
    return rows;
}
