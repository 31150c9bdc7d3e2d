#pragma once
// Plain records of what stands on the home screens and in the dock, as the
// favorites reader produces them and the writer takes them; no widgets.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

struct HomeScreenItem
{
    QString name;      // catalogue name (the placed icon's key)
    QString kind;      // "favorite", "appwidget" or "linkwidget"
    int screen = 0;    // counted from 0
    QPoint position;   // top-left pixel on its screen
    QSize pictureSize; // decides the written span
    QString picture;   // picture to show (reader output)
    QString linkUri;   // a link widget's uri, kept so that it is written back
    QString linkIcon;  // and its icon, as read
};

struct HomeScreenDockEntry
{
    int slot = 0; // dock slot, left to right
    QString name;
    QString picture;
};

struct HomeScreenLayout
{
    QList<HomeScreenItem> items;
    QList<HomeScreenDockEntry> dock;
};
