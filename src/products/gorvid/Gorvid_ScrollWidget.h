#pragma once
// The Gorvid screen page list: it deletes any screen but the last, with its
// icons, without asking.

#include "ScreenListWidget.h"

class Gorvid_ScrollWidget : public ScreenListWidget
{
    Q_OBJECT
public:
    explicit Gorvid_ScrollWidget(QWidget* parent);
};
