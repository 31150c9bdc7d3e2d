#pragma once
// An application, applet or link placed on a Delmor home screen: a right
// press deletes it; it does not drag.

#include "HomeScreenIcon.h"

class Delmor_DropIcon : public HomeScreenIcon
{
    Q_OBJECT
public:
    Delmor_DropIcon(const QString& name, const QString& text, const QString& category, const QPixmap& pixmap,
                    QWidget* parent);
};
