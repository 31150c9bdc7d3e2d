#include "WidgetCorvad.h"

WidgetCorvad::WidgetCorvad(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetCorvad::createSettings() {}
