#include "WidgetGorvid.h"

WidgetGorvid::WidgetGorvid(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetGorvid::createSettings() {}
