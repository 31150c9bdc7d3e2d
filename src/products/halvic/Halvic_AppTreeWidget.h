#pragma once
// The tree of the Halvic launcher menu editor: entries move inside it only,
// and every drop is followed by afterDrop().

#include "MenuTreeWidget.h"

class Halvic_AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit Halvic_AppTreeWidget(QWidget* parent) : MenuTreeWidget(parent) {}
};
