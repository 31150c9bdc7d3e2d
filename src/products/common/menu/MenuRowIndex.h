#pragma once
// Finds the rows of a menu tree by a name without a walk of the tree per
// look-up: a reader applying a file of thousands of elements asks once per
// element. Made at the first look-up and kept by its reader, which files the
// rows it makes and withdraws those it deletes; a row whose name changed
// since it was filed is passed over. Where more than one usable row answers a
// name, the first in tree order is found by a walk, as a plain search would.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QTreeWidgetItem;

class MenuRowIndex
{
public:
    // The name a row is found by, case aside; a null or empty string for a
    // row the index does not hold.
    using NameOf = std::function<QString(const QTreeWidgetItem*)>;
    using Usable = std::function<bool(const QTreeWidgetItem*)>;

    MenuRowIndex(const QTreeWidgetItem* root, NameOf nameOf);

    // The first row below root, depth first, that is filed under name and
    // that usable (when given) takes; null when none is, or name is empty.
    QTreeWidgetItem* first(const QString& name, const Usable& usable = {});
    // A row the reader placed, or gave another name.
    void file(QTreeWidgetItem* row);
    // Before the reader deletes row: neither it nor a row inside it is found.
    void withdraw(const QTreeWidgetItem* row);
    // The tree was emptied: the next look-up files its rows afresh.
    void reset();

private:
    void make();
    bool answers(const QTreeWidgetItem* row, const QString& name) const;

    const QTreeWidgetItem* m_root;
    NameOf m_nameOf;
    bool m_made = false;
    QHash<QString, QList<QTreeWidgetItem*>> m_rows; // by case-folded name
    QHash<const QTreeWidgetItem*, QString> m_filedAs;
};
