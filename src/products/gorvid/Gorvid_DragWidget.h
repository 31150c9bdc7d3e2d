#pragma once
// The Gorvid drag palette: the catalogue's applications, five a page, and
// its applets (none in the built-in catalogue), four a page; the bench shown
// keeps its page when asked for again.

#include "Gorvid_DragIcon.h"
#include "PaletteWidgetOf.h"

class Gorvid_DragWidget : public PaletteWidgetOf<Gorvid_DragIcon>
{
    Q_OBJECT
public:
    explicit Gorvid_DragWidget(QWidget* parent);
};
