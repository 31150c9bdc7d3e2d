#pragma once
// The Delmor drag palette: the catalogue's applications, six a page, and
// its applets, four a page; the bench shown keeps its page when asked for
// again.

#include "Delmor_DragIcon.h"
#include "PaletteWidgetOf.h"

class Delmor_DragWidget : public PaletteWidgetOf<Delmor_DragIcon>
{
    Q_OBJECT
public:
    explicit Delmor_DragWidget(QWidget* parent);
};
