#pragma once
// An application, applet or link placed on an Esquin home screen.

#include "HomeScreenIcon.h"

class Esquin_DropIcon : public HomeScreenIcon
{
    Q_OBJECT
public:
    Esquin_DropIcon(const QString& name, const QString& text, const QString& category, const QPixmap& pixmap,
                    QWidget* parent);
};
