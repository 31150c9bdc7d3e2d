#include "WidgetEsquin.h"

WidgetEsquin::WidgetEsquin(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetEsquin::createSettings() {}
