#include "WidgetDelmor.h"

WidgetDelmor::WidgetDelmor(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetDelmor::createSettings() {}
