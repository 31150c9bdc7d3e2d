#pragma once
// A look at every page a product window shows: each tab in turn (and the
// tabs inside it), and on a layout tab each home screen in turn.

#include <QStringList>

#include <functional>

class QTabWidget;
class QWidget;

// The lines look gives for window at each of those pages, each led by the
// tab titles (and the screen) that show it; duplicates once.
QStringList overEveryTab(QTabWidget* tabs, QWidget* window, const std::function<QStringList()>& look);
