#pragma once
// What a window shows in words, for the tests of language changes and of
// texts cut by their widget's frame.

#include <QStringList>

class QWidget;

// Every user text below root, hidden pages included, one line each, prefixed
// with the widget's place in the tree (class names and sibling indexes), so
// that two snapshots of the same window compare line by line.
QStringList widgetTexts(const QWidget* root);

// The texts below root that their widget does not show whole at its present
// geometry: wider or taller than the widget, or reaching past a parent that
// clips it (scrolled areas aside); any widget that reaches past its
// parents; and group titles whose "&" Qt would take for a shortcut mark.
// Only widgets visible in root count.
QStringList cutTexts(const QWidget* root);

// The texts that widgets visible in root show in English: a word of two or
// more Latin letters, one of them small (acronyms such as "HTTP" stay as
// they are in every language), and no Chinese character. Labels, buttons,
// titles, tips, tabs, the items of a list the user opens and the shown
// columns of trees count; what the user typed does not. A text that holds
// one of kept (names that stay as they are) counts as not English.
QStringList englishTexts(const QWidget* root, const QStringList& kept);
