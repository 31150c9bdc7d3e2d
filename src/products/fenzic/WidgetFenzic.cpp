#include "WidgetFenzic.h"

WidgetFenzic::WidgetFenzic(QWidget* parent, Qt::WindowFlags f) : InnerWidget(parent, f) {}

// The product's settings pages are not built yet: the page opens empty.
void WidgetFenzic::createSettings() {}
