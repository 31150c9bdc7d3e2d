#pragma once
// The tree of the Gorvid launcher menu editor: entries move inside it only,
// and every drop is followed by afterDrop().

#include "MenuTreeWidget.h"

class Gorvid_AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit Gorvid_AppTreeWidget(QWidget* parent) : MenuTreeWidget(parent) {}
};
