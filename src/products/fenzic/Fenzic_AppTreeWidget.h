#pragma once
// The tree of the Fenzic launcher menu editor.

#include "MenuTreeWidget.h"

class Fenzic_AppTreeWidget : public MenuTreeWidget
{
    Q_OBJECT
public:
    explicit Fenzic_AppTreeWidget(QWidget* parent);
};
