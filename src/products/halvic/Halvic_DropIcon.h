#pragma once
// An application, applet or link placed on a Halvic home screen; the grid
// lets a right press delete applets only.

#include "HomeScreenIcon.h"

class Halvic_DropIcon : public HomeScreenIcon
{
    Q_OBJECT
public:
    Halvic_DropIcon(const QString& name, const QString& text, const QString& category, const QPixmap& pixmap,
                    QWidget* parent);
};
