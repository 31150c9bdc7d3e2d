/*
 * Gives rows ranks that compare siblings in tree order without walking the tree each time. Ranks
 * are made on first use and kept current by placed and forget. They are only ever compared between
 * rows with the same holder, so global low and high counters are enough. Front placements at the
 * top level are logged for frontSince.
 */
#include "MenuRowOrder.h"

#include "MenuRow.h"

#include <QTreeWidgetItem>

namespace {

// What holds row: its parent, or the root for a top-level row.
const QTreeWidgetItem* holderOf(const QTreeWidgetItem* row, const QTreeWidgetItem* root)
{
    return row->parent() ? row->parent() : root;
}

int depthOf(const QTreeWidgetItem* row)
{
    int depth = 0;
    for (const QTreeWidgetItem* p = row->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

} // namespace

void MenuRowOrder::make()
{
    m_made = true;
    // Pre-order gives ascending ranks, so siblings start out in tree order.
    for (const QTreeWidgetItem* row : MenuRow::preorder(m_root))
        m_rank.insert(row, ++m_high);
}

void MenuRowOrder::rankNewRows(const QTreeWidgetItem* row)
{
    for (int i = 0; i < row->childCount(); ++i) {
        const QTreeWidgetItem* child = row->child(i);
        if (!m_rank.contains(child)) {
            m_rank.insert(child, ++m_high);
            rankNewRows(child);
        }
    }
}

void MenuRowOrder::rankAgain(const QTreeWidgetItem* holder)
{
    for (int i = 0; i < holder->childCount(); ++i) {
        const QTreeWidgetItem* child = holder->child(i);
        const bool known = m_rank.contains(child);
        // Example: siblings A (5) and B (9), X put between them, and m_high at 20: A, X and B
        // become 21, 22 and 23.
        m_rank.insert(child, ++m_high);
        if (!known)
            rankNewRows(child);
    }
    if (holder == m_root)
        ++m_topRankings;
}

void MenuRowOrder::placed(const QTreeWidgetItem* row)
{
    if (!m_made)
        return; // ranked with the rest at the first use
    const QTreeWidgetItem* holder = holderOf(row, m_root);
    const int count = holder->childCount();
    const bool known = m_rank.contains(row);
    // A row that is first in its holder gets a rank below any given so far, and a last row gets
    // one above any given so far. Only a row placed between siblings re-ranks all of them. A sole
    // child counts as first.
    if (holder->child(0) == row) {
        m_rank.insert(row, --m_low);
        if (holder == m_root)
            m_front.append({row, m_low});
    } else if (holder->child(count - 1) == row) {
        m_rank.insert(row, ++m_high);
    } else {
        rankAgain(holder);
        return;
    }
    if (!known)
        rankNewRows(row);
}

void MenuRowOrder::forget(const QTreeWidgetItem* row)
{
    if (!m_made)
        return;
    m_rank.remove(row);
    for (const QTreeWidgetItem* inside : MenuRow::preorder(row))
        m_rank.remove(inside);
}

qint64 MenuRowOrder::rank(const QTreeWidgetItem* row)
{
    if (!m_made)
        make();
    auto found = m_rank.constFind(row);
    if (found != m_rank.cend())
        return *found;
    // A row nobody told of: its place among the rows beside it is what the
    // tree shows.
    rankAgain(holderOf(row, m_root));
    return m_rank.value(row);
}

const QTreeWidgetItem* MenuRowOrder::topOf(const QTreeWidgetItem* row)
{
    while (row->parent())
        row = row->parent();
    return row;
}

bool MenuRowOrder::before(const QTreeWidgetItem* a, const QTreeWidgetItem* b)
{
    if (a == b)
        return false;
    int depthA = depthOf(a);
    int depthB = depthOf(b);
    const QTreeWidgetItem* x = a;
    const QTreeWidgetItem* y = b;
    // The deeper row is lifted until both rows stand at the same depth.
    for (; depthA > depthB; --depthA)
        x = x->parent();
    for (; depthB > depthA; --depthB)
        y = y->parent();
    // One holds the other: the holder comes first.
    if (x == y)
        return x == a;
    // Both rows climb until they share a holder, and their ranks there decide the order.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return rank(x) < rank(y);
}

bool MenuRowOrder::frontSince(const Mark& mark, int limit, QList<const QTreeWidgetItem*>* rows)
{
    rows->clear();
    // Too many front placements since the mark: checking them would cost more than the caller's
    // own scan.
    if (mark.rankings != m_topRankings || m_front.size() - mark.fronts > limit)
        return false;
    for (int i = int(m_front.size()) - 1; i >= mark.fronts; --i) {
        const Placement& p = m_front.at(i);
        // Put at the front again later, or deleted: its newer place counts.
        const auto now = m_rank.constFind(p.row);
        if (now != m_rank.cend() && *now == p.rank)
            rows->append(p.row);
    }
    return true;
}
