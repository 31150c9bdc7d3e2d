/*
 * Indexes a tree's rows by case-folded name. It is built on the first call to first and kept
 * current by file, fileAll and withdraw. Without a MenuRowOrder each name keeps a plain list, and
 * a name with several matches falls back to a pre-order walk. With one, each name keeps a set per
 * top-level row ordered by the shared MenuRowOrder, plus a cached first top-level row and a mark
 * of the order. Every match is checked again against the row's current name, so stale entries are
 * skipped.
 */
#include "MenuRowIndex.h"

#include "MenuRow.h"
#include "MenuRowOrder.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace {
// Shared by every index: each name comparison, and each top-level row examined in firstInOrder,
// adds one.
quint64 g_rowsLookedAt = 0;
} // namespace

// The rows of one name, in tree order under each top-level row, and which
// top-level row holds the first of them as the order stood at mark.
struct MenuRowIndex::Rows
{
    struct Before
    {
        MenuRowOrder* order;
        bool operator()(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const
        {
            return order->before(a, b);
        }
    };
    using InOrder = std::set<QTreeWidgetItem*, Before>;

    explicit Rows(MenuRowOrder* o) : order(o) {}
    InOrder& under(const QTreeWidgetItem* top)
    {
        // Creates an empty set the first time a top-level row is asked for.
        return byTop.try_emplace(top, InOrder(Before{order})).first->second;
    }

    MenuRowOrder* order;
    std::unordered_map<const QTreeWidgetItem*, InOrder> byTop;
    // Null means not known; firstInOrder then finds it by comparing every top-level row.
    const QTreeWidgetItem* firstTop = nullptr;
    MenuRowOrder::Mark mark;
};

MenuRowIndex::MenuRowIndex(const QTreeWidgetItem* root, NameOf nameOf, MenuRowOrder* order)
    : m_root(root), m_nameOf(std::move(nameOf)), m_order(order)
{
}

MenuRowIndex::~MenuRowIndex() = default;

quint64 MenuRowIndex::rowsLookedAt()
{
    return g_rowsLookedAt;
}

void MenuRowIndex::make()
{
    // Set before filing, because file does nothing while it is false.
    m_made = true;
    for (QTreeWidgetItem* row : MenuRow::preorder(m_root))
        file(row);
}

bool MenuRowIndex::answers(const QTreeWidgetItem* row, const QString& name) const
{
    ++g_rowsLookedAt;
    return m_nameOf(row).compare(name, Qt::CaseInsensitive) == 0;
}

void MenuRowIndex::file(QTreeWidgetItem* row)
{
    if (!m_made)
        return; // the first look-up files it with the rest
    const QString name = m_nameOf(row);
    // Example: "Foo" and "FOO" share the key "foo". An empty name gives a null key, and then the
    // row is only taken out of the index.
    const QString key = name.isEmpty() ? QString() : name.toCaseFolded();
    const QTreeWidgetItem* top = m_order && !key.isNull() ? MenuRowOrder::topOf(row) : nullptr;
    const auto filed = m_filedAs.constFind(row);
    if (filed != m_filedAs.cend()) {
        // The key and the top-level row are unchanged, so the row is already filed where it
        // belongs.
        if (filed->key == key && filed->top == top)
            return;
        unfile(row);
    }
    if (key.isNull())
        return;
    m_filedAs.insert(row, {key, top});
    if (!m_order) {
        m_rows[key].append(row);
        return;
    }
    std::shared_ptr<Rows>& rows = m_ordered[key];
    if (!rows)
        rows = std::make_shared<Rows>(m_order);
    const bool newTop = rows->byTop.find(top) == rows->byTop.end();
    rows->under(top).insert(row);
    // A new top-level row that comes before the cached first one replaces it; with no cached one,
    // nothing is set and the next look-up scans.
    if (newTop && rows->firstTop && m_order->before(top, rows->firstTop))
        rows->firstTop = top;
}

void MenuRowIndex::fileAll(QTreeWidgetItem* row)
{
    file(row);
    for (QTreeWidgetItem* inside : MenuRow::preorder(row))
        file(inside);
}

void MenuRowIndex::reset()
{
    m_made = false;
    m_rows.clear();
    m_ordered.clear();
    m_filedAs.clear();
}

void MenuRowIndex::unfile(const QTreeWidgetItem* row)
{
    const auto filed = m_filedAs.constFind(row);
    if (filed == m_filedAs.cend())
        return;
    QTreeWidgetItem* r = const_cast<QTreeWidgetItem*>(row);
    if (!m_order) {
        // The recorded key and top-level row are used, not the current ones, since the row may
        // have been renamed or moved after it was filed.
        m_rows[filed->key].removeOne(r);
    } else if (const std::shared_ptr<Rows> rows = m_ordered.value(filed->key)) {
        const auto under = rows->byTop.find(filed->top);
        if (under != rows->byTop.end()) {
            under->second.erase(r);
            if (under->second.empty()) {
                rows->byTop.erase(under);
                if (rows->firstTop == filed->top)
                    rows->firstTop = nullptr;
            }
        }
    }
    m_filedAs.erase(filed);
}

void MenuRowIndex::withdraw(const QTreeWidgetItem* row)
{
    if (!m_made)
        return;
    unfile(row);
    for (const QTreeWidgetItem* inside : MenuRow::preorder(row))
        unfile(inside);
}

QTreeWidgetItem* MenuRowIndex::first(const QString& name, const Usable& usable)
{
    if (name.isEmpty())
        return nullptr;
    if (!m_made)
        make();
    const QString key = name.toCaseFolded();
    if (m_order) {
        const std::shared_ptr<Rows> rows = m_ordered.value(key);
        return rows && !rows->byTop.empty() ? firstInOrder(name, *rows, usable) : nullptr;
    }
    const auto found = m_rows.constFind(key);
    return found == m_rows.cend() ? nullptr : firstWalking(name, *found, usable);
}

QTreeWidgetItem* MenuRowIndex::firstWalking(const QString& name, const QList<QTreeWidgetItem*>& filed,
                                            const Usable& usable) const
{
    QTreeWidgetItem* only = nullptr;
    int count = 0;
    for (QTreeWidgetItem* row : filed) {
        if (answers(row, name) && (!usable || usable(row))) {
            only = row;
            ++count;
        }
    }
    // With zero or one match, the filed list decides. With more, the list is in filing order
    // rather than tree order, so the tree is walked.
    if (count <= 1)
        return only;
    for (QTreeWidgetItem* row : MenuRow::preorder(m_root)) {
        if (answers(row, name) && (!usable || usable(row)))
            return row;
    }
    return nullptr;
}

QTreeWidgetItem* MenuRowIndex::firstInOrder(const QString& name, Rows& rows, const Usable& usable)
{
    // The top-level row that holds the first row of the name: the one
    // found last time, unless a row put at the front since holds one.
    const QTreeWidgetItem* top = rows.byTop.size() == 1 ? rows.byTop.begin()->first : rows.firstTop;
    QList<const QTreeWidgetItem*> recent;
    // Only rows put at the front of the top level since the mark can come before the cached one.
    // frontSince gives them newest first, and the first that holds this name is ahead of the rest.
    // It fails when the top level was ranked again, or when more rows went to the front than this
    // name has top-level rows; the full scan then runs.
    if (top && top == rows.firstTop && rows.byTop.size() > 1) {
        if (m_order->frontSince(rows.mark, int(rows.byTop.size()), &recent)) {
            for (const QTreeWidgetItem* put : qAsConst(recent)) {
                ++g_rowsLookedAt;
                if (rows.byTop.count(put)) {
                    top = put;
                    break;
                }
            }
        } else {
            top = nullptr;
        }
    }
    if (!top) {
        for (const auto& under : rows.byTop) {
            ++g_rowsLookedAt;
            if (!top || m_order->before(under.first, top))
                top = under.first;
        }
    }
    // Cached for the next look-up, with a mark of the order as it stands now.
    rows.firstTop = top;
    rows.mark = m_order->mark();
    for (QTreeWidgetItem* row : rows.byTop.at(top)) {
        if (answers(row, name) && (!usable || usable(row)))
            return row;
    }
    // Not there (renamed since, or not usable): every top-level row in order.
    std::vector<const QTreeWidgetItem*> tops;
    for (const auto& under : rows.byTop)
        tops.push_back(under.first);
    std::sort(tops.begin(), tops.end(),
              [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return m_order->before(a, b); });
    for (const QTreeWidgetItem* t : tops) {
        if (t == top)
            continue;
        for (QTreeWidgetItem* row : rows.byTop.at(t)) {
            if (answers(row, name) && (!usable || usable(row)))
                return row;
        }
    }
    return nullptr;
}
