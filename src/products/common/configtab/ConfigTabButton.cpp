/*
 * A tool button that ignores mouse presses, so they pass on to its parent.
 */
#include "ConfigTabButton.h"

#include <QMouseEvent>

ConfigTabButton::ConfigTabButton(QWidget* parent) : QToolButton(parent) {}

void ConfigTabButton::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}
