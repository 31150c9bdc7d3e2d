#pragma once
// The Corvad menu tree: entries move inside it only, intact, and every drop
// is followed by afterDrop().

#include "MenuTreeWidget.h"

class AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit AppTreeWidget(QWidget* parent = nullptr) : MenuTreeWidget(parent) {}
};
