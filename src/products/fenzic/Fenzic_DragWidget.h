#pragma once
// The Fenzic drag palette: the catalogue's applications and applets.

#include "Fenzic_DragIcon.h"
#include "PaletteWidgetOf.h"

class Fenzic_DragWidget : public PaletteWidgetOf<Fenzic_DragIcon>
{
    Q_OBJECT
public:
    explicit Fenzic_DragWidget(QWidget* parent);
};
