#pragma once
// What the Askel tests read off a menu tree (a short text of entries and
// check states, entries found by function name) and the small fixtures they
// share: the bytes a flag spy caught, a plain picture file.

#include <QList>
#include <QSize>
#include <QString>

class QSignalSpy;

class QTreeWidget;
class QTreeWidgetItem;

// "+name" for a checked entry, "-name" for an unchecked one (name: the shown
// text), "@" after a link's, a submenu's entries in parentheses. The first
// count top-level entries (all when negative), separated by blanks.
QString describeTree(const QTreeWidget* tree, int count = -1);
QString describeEntry(const QTreeWidgetItem* entry);
// The first entry, depth first, whose function name (column 15) is name.
QTreeWidgetItem* entryNamed(const QTreeWidget* tree, const QString& name);

// The page flag bytes a spy on configFlagChanged caught, in order.
QList<int> caughtBytes(const QSignalSpy& spy);
