#pragma once
// The tree of the Delmor launcher menu editor: entries move inside it only,
// and every drop is followed by afterDrop().

#include "MenuTreeWidget.h"

class Delmor_AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit Delmor_AppTreeWidget(QWidget* parent) : MenuTreeWidget(parent) {}
};
