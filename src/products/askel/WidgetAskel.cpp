#include "WidgetAskel.h"

WidgetAskel::WidgetAskel(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetAskel::createSettings() {}
