#pragma once
// The Delmor screen page list: it deletes any screen but the last, with its
// icons, without asking.

#include "ScreenListWidget.h"

class Delmor_ScrollWidget : public ScreenListWidget
{
    Q_OBJECT
public:
    explicit Delmor_ScrollWidget(QWidget* parent);
};
