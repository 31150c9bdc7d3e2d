#pragma once
// Helpers on one launcher menu row (a QTreeWidgetItem whose columns are
// MenuColumn). A value that was never given is "not set" and is stored as an
// invalid QVariant: QTreeWidgetItem cannot tell a null text from an empty one
// once either is stored, and the writer must.

#include "MenuColumn.h"

#include <QList>
#include <QString>
#include <Qt>

class QTreeWidgetItem;

class MenuRow
{
public:
    // The column's text; a null string when the column is not set.
    static QString text(const QTreeWidgetItem* row, int column);
    static bool isSet(const QTreeWidgetItem* row, int column);
    // A null value makes the column not set; an empty one sets it empty.
    static void setText(QTreeWidgetItem* row, int column, const QString& value);

    static QString kind(const QTreeWidgetItem* row) { return text(row, KindColumn); }
    static QString funcName(const QTreeWidgetItem* row) { return text(row, FuncNameColumn); }
    static bool isFolder(const QTreeWidgetItem* row);

    // A row made from an element without a usable "hide" has no check state.
    static bool hasCheckState(const QTreeWidgetItem* row);
    static bool isChecked(const QTreeWidgetItem* row);
    static void setChecked(QTreeWidgetItem* row, bool checked);

    // The item that holds row: its folder, or the tree's invisible root for a
    // top-level row of a tree.
    static QTreeWidgetItem* holder(const QTreeWidgetItem* row);
    // Takes row out of whatever holds it; its own rows go with it.
    static void detach(QTreeWidgetItem* row);
    static bool isInside(const QTreeWidgetItem* row, const QTreeWidgetItem* ancestor);

    // Every row below root, each followed at once by its own rows.
    static QList<QTreeWidgetItem*> preorder(const QTreeWidgetItem* root);
    // The first row, in pre-order, of that kind whose keyColumn equals key
    // without regard to case; nullptr when there is none or key is empty.
    static QTreeWidgetItem* findByKey(const QTreeWidgetItem* root, const QString& kind, const QString& key,
                                      int keyColumn = FuncNameColumn);
};
