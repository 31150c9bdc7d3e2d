/*
 * The Fenzic menu editor's tree: the shared MenuTreeWidget with nothing added.
 */
#include "Fenzic_AppTreeWidget.h"

Fenzic_AppTreeWidget::Fenzic_AppTreeWidget(QWidget* parent) : MenuTreeWidget(parent) {}
