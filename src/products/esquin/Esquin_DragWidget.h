#pragma once
// The Esquin drag palette: the catalogue's applications, five a page, and
// its applets, four a page.

#include "Esquin_DragIcon.h"
#include "PaletteWidgetOf.h"

class Esquin_DragWidget : public PaletteWidgetOf<Esquin_DragIcon>
{
    Q_OBJECT
public:
    explicit Esquin_DragWidget(QWidget* parent);
};
