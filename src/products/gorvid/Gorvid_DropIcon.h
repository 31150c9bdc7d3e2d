#pragma once
// An application, applet or link placed on a Gorvid home screen; a right
// press deletes it.

#include "HomeScreenIcon.h"

class Gorvid_DropIcon : public HomeScreenIcon
{
    Q_OBJECT
public:
    Gorvid_DropIcon(const QString& name, const QString& text, const QString& category, const QPixmap& pixmap,
                    QWidget* parent);
};
