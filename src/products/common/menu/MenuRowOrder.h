#pragma once
// Which of two rows of a menu tree comes first, depth first with a row before
// its own rows, without a walk over the tree: each row has a rank among the
// rows beside it, and two rows are told apart where their ancestors meet. A
// reader that changes the tree tells it every row it puts in (new or moved,
// at the front or the end of what holds it) and every row it is about to
// delete. Made at its first use from the tree as it stands.

#include <QHash>
#include <QList>
#include <QtGlobal>

class QTreeWidgetItem;

class MenuRowOrder
{
public:
    // root: the tree's invisible root item.
    explicit MenuRowOrder(const QTreeWidgetItem* root) : m_root(root) {}

    // row was just put at the front or the end of what holds it, new or
    // moved; its own rows, where they are new too, follow it in their order.
    // Any other place ranks the rows beside it again.
    void placed(const QTreeWidgetItem* row);
    // Before row and its own rows are deleted.
    void forget(const QTreeWidgetItem* row);

    bool before(const QTreeWidgetItem* a, const QTreeWidgetItem* b);
    // The top-level row that holds row, or row itself.
    static const QTreeWidgetItem* topOf(const QTreeWidgetItem* row);

    // How often a top-level row was put at the front, and how often the top
    // level was ranked again, so far: together they say whether the top
    // level changed since.
    struct Mark
    {
        int fronts = 0;
        int rankings = 0;
    };
    Mark mark() const { return {int(m_front.size()), m_topRankings}; }
    // The top-level rows put at the front since mark, the most recent first
    // and each once, deleted ones left out; false when there were more than
    // limit such placements, or the top level was ranked again since: its
    // order then changed otherwise too.
    bool frontSince(const Mark& mark, int limit, QList<const QTreeWidgetItem*>* rows);

private:
    void make();
    qint64 rank(const QTreeWidgetItem* row);
    void rankNewRows(const QTreeWidgetItem* row);
    void rankAgain(const QTreeWidgetItem* holder);

    const QTreeWidgetItem* m_root;
    bool m_made = false;
    QHash<const QTreeWidgetItem*, qint64> m_rank;
    qint64 m_low = 0;  // the last rank given at a front
    qint64 m_high = 0; // the last rank given at an end
    // Each placement at the front of the top level, with the rank the row
    // took: a row deleted since, whose address a new row may take, or put
    // at the front again, is told apart.
    struct Placement
    {
        const QTreeWidgetItem* row;
        qint64 rank;
    };
    QList<Placement> m_front;
    int m_topRankings = 0;
};
