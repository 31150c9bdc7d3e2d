#pragma once
// An application, applet or link placed on a Fenzic home screen.

#include "HomeScreenIcon.h"

class Fenzic_DropIcon : public HomeScreenIcon
{
    Q_OBJECT
public:
    Fenzic_DropIcon(const QString& matchText, const QString& displayText, const QString& type,
                    const QPixmap& pixmap, QWidget* parent);
};
