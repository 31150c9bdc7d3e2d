#pragma once
// Finds the rows of a menu tree by a name without a walk of the tree per
// look-up: a reader applying a file of thousands of elements asks once per
// element. Made at the first look-up and kept by its reader, which files the
// rows it makes or renames and withdraws those it deletes or moves; a row
// whose name changed since it was filed is passed over.
//
// Where more than one row answers a name, the first in tree order is found.
// With an order (MenuRowOrder) the rows of a name are kept in tree order
// under each top-level row, so that even a file that names one thing
// thousands of times costs in proportion to its size. Without one, the tree
// is walked for such a name: only for readers whose rows of one name are
// never more than one.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MenuRowOrder;
class QTreeWidgetItem;

class MenuRowIndex
{
public:
    // The name a row is found by, case aside; a null or empty string for a
    // row the index does not hold.
    using NameOf = std::function<QString(const QTreeWidgetItem*)>;
    using Usable = std::function<bool(const QTreeWidgetItem*)>;

    // order: shared by the reader's indexes, told of every row the reader
    // places; null for an index without one.
    MenuRowIndex(const QTreeWidgetItem* root, NameOf nameOf, MenuRowOrder* order = nullptr);
    ~MenuRowIndex();
    MenuRowIndex(const MenuRowIndex&) = delete;
    MenuRowIndex& operator=(const MenuRowIndex&) = delete;

    // The first row below root, depth first, that is filed under name and
    // that usable (when given) takes; null when none is, or name is empty.
    QTreeWidgetItem* first(const QString& name, const Usable& usable = {});
    // A row the reader placed, or gave another name.
    void file(QTreeWidgetItem* row);
    // row and the rows inside it, after a move that withdrew them.
    void fileAll(QTreeWidgetItem* row);
    // Before the reader deletes or moves row: neither it nor a row inside it
    // is found until filed again.
    void withdraw(const QTreeWidgetItem* row);
    // The tree was emptied: the next look-up files its rows afresh.
    void reset();

    // Rows that look-ups of every index looked at since the program started:
    // tests see by it that a read's cost follows its file.
    static quint64 rowsLookedAt();

private:
    struct Rows;
    void make();
    // Takes row alone out of the index.
    void unfile(const QTreeWidgetItem* row);
    bool answers(const QTreeWidgetItem* row, const QString& name) const;
    QTreeWidgetItem* firstWalking(const QString& name, const QList<QTreeWidgetItem*>& filed,
                                  const Usable& usable) const;
    QTreeWidgetItem* firstInOrder(const QString& name, Rows& rows, const Usable& usable);

    const QTreeWidgetItem* m_root;
    NameOf m_nameOf;
    MenuRowOrder* m_order;
    bool m_made = false;
    // By case-folded name: without an order, the rows as filed; with one,
    // the rows in tree order under each top-level row (m_ordered).
    QHash<QString, QList<QTreeWidgetItem*>> m_rows;
    QHash<QString, std::shared_ptr<Rows>> m_ordered;
    struct Filed
    {
        QString key;
        const QTreeWidgetItem* top = nullptr; // with an order only
    };
    QHash<const QTreeWidgetItem*, Filed> m_filedAs;
};
