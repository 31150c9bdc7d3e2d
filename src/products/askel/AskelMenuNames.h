#pragma once
// The function names the Askel menu knows: their shown texts (translated in
// the editor's context), their compiled-in pictures, the six that carry a page
// file and the five whose check states switch the product page's tabs.

#include <QIcon>
#include <QString>
#include <QStringList>

class QTreeWidgetItem;

namespace AskelMenuNames {

// The compiled-in default menu.
extern const QString defaultMenu;

bool isKnown(const QString& funcName);
// The shown text of a function name; a name outside the table as it is.
QString shownText(const QString& funcName);
// ":/askel/icon/<name>.png"; a null icon when there is no such picture.
QIcon builtInIcon(const QString& name);
// The names whose entries carry a page file (config-file).
bool hasPageFile(const QString& funcName);

// The page functions in bit order: bit i stands for pageFunctions()[i].
const QStringList& pageFunctions();
// The page flag byte of the tree below root: a bit is set when the built-in
// entry (kind "item") of its function is checked.
unsigned char pageFlags(const QTreeWidgetItem* root);

// Sets the shown texts below and at entry again; links keep theirs.
void retranslateItem(QTreeWidgetItem* entry);

} // namespace AskelMenuNames
