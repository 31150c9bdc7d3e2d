/*
 * Reads and writes a row's columns as display-role data while keeping a column that was never set
 * distinct from one set to an empty string. Also offers tree helpers for check state, the item
 * that holds a row, detaching, ancestry tests and pre-order walks.
 */
#include "MenuRow.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

QString MenuRow::text(const QTreeWidgetItem* row, int column)
{
    const QVariant v = row->data(column, Qt::DisplayRole);
    return v.isValid() ? v.toString() : QString();
}

bool MenuRow::isSet(const QTreeWidgetItem* row, int column)
{
    const QVariant v = row->data(column, Qt::DisplayRole);
    // Example: after setText(row, c, QString()) isSet is false; after setText(row, c, "") it is
    // true, and text gives an empty, non-null string.
    return v.isValid() && !v.toString().isNull();
}

void MenuRow::setText(QTreeWidgetItem* row, int column, const QString& value)
{
    if (value.isNull()) {
        row->setData(column, Qt::DisplayRole, QVariant());
        return;
    }
    // A value that is already set and equal is left alone, so nothing is written.
    if (isSet(row, column) && text(row, column) == value)
        return;
    // Clearing first: an empty text compares equal to a stored null one, and
    // the item would keep the null.
    row->setData(column, Qt::DisplayRole, QVariant());
    row->setData(column, Qt::DisplayRole, QVariant(value.isEmpty() ? QStringLiteral("") : value));
}

bool MenuRow::isFolder(const QTreeWidgetItem* row)
{
    return kind(row) == MenuKind::Submenu;
}

bool MenuRow::hasCheckState(const QTreeWidgetItem* row)
{
    // The check-state role holds data only once setChecked or setCheckState has run on the row.
    return row->data(LabelColumn, Qt::CheckStateRole).isValid();
}

bool MenuRow::isChecked(const QTreeWidgetItem* row)
{
    return hasCheckState(row) && row->checkState(LabelColumn) == Qt::Checked;
}

void MenuRow::setChecked(QTreeWidgetItem* row, bool checked)
{
    row->setCheckState(LabelColumn, checked ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem* MenuRow::holder(const QTreeWidgetItem* row)
{
    if (QTreeWidgetItem* p = row->parent())
        return p;
    if (QTreeWidget* tree = row->treeWidget())
        return tree->invisibleRootItem();
    // A row that is neither in a folder nor in a tree has no holder, and detach then leaves it as
    // it is.
    return nullptr;
}

void MenuRow::detach(QTreeWidgetItem* row)
{
    if (QTreeWidgetItem* h = holder(row))
        h->takeChild(h->indexOfChild(row));
}

bool MenuRow::isInside(const QTreeWidgetItem* row, const QTreeWidgetItem* ancestor)
{
    // The walk starts at the parent, so a row is never inside itself.
    for (const QTreeWidgetItem* p = row->parent(); p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

namespace {
void collect(const QTreeWidgetItem* parent, QList<QTreeWidgetItem*>& out)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        out.append(child);
        // Recursion goes as deep as the tree, and each row is appended before its own rows.
        collect(child, out);
    }
}
} // namespace

QList<QTreeWidgetItem*> MenuRow::preorder(const QTreeWidgetItem* root)
{
    QList<QTreeWidgetItem*> out;
    collect(root, out);
    return out;
}

QTreeWidgetItem* MenuRow::findByKey(const QTreeWidgetItem* root, const QString& kind, const QString& key,
                                    int keyColumn)
{
    if (key.isEmpty())
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* child = root->child(i);
        if (MenuRow::kind(child) == kind && text(child, keyColumn).compare(key, Qt::CaseInsensitive) == 0)
            return child;
        if (QTreeWidgetItem* found = findByKey(child, kind, key, keyColumn))
            return found;
    }
    return nullptr;
}
