#pragma once
// The Halvic drag palette: the catalogue's applications, five a page, and
// its applets, four a page; the bench shown keeps its page when asked for
// again.

#include "Halvic_DragIcon.h"
#include "PaletteWidgetOf.h"

class Halvic_DragWidget : public PaletteWidgetOf<Halvic_DragIcon>
{
    Q_OBJECT
public:
    explicit Halvic_DragWidget(QWidget* parent);
};
