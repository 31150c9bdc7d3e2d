#pragma once
// The tree of the Esquin launcher menu editor: entries move inside it only,
// and every drop is followed by afterDrop().

#include "MenuTreeWidget.h"

class Esquin_AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit Esquin_AppTreeWidget(QWidget* parent) : MenuTreeWidget(parent) {}
};
