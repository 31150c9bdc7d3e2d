// Finding menu rows by name while a reader changes the tree: with the tree's
// order kept, the index finds the row a depth-first search finds, however
// many rows share a name and wherever the reader puts, moves or deletes rows.
#include "MenuRow.h"
#include "MenuRowIndex.h"
#include "MenuRowOrder.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QTreeWidget>

#include <functional>

namespace {

QString labelOf(const QTreeWidgetItem* row)
{
    return row->text(0);
}

// The first row, depth first, whose label is name, case aside.
QTreeWidgetItem* searched(const QTreeWidget& tree, const QString& name)
{
    for (QTreeWidgetItem* row : MenuRow::preorder(tree.invisibleRootItem())) {
        if (row->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return nullptr;
}

QString where(const QTreeWidgetItem* row)
{
    if (!row)
        return QStringLiteral("none");
    QStringList path;
    for (const QTreeWidgetItem* r = row; r; r = r->parent()) {
        const QTreeWidgetItem* holder = r->parent() ? r->parent() : r->treeWidget()->invisibleRootItem();
        path.prepend(QString::number(holder->indexOfChild(const_cast<QTreeWidgetItem*>(r))));
    }
    return row->text(0) + QLatin1Char('@') + path.join(QLatin1Char('.'));
}

// A reader's changes, told to the order and the index as a reader tells them.
struct Reader
{
    QTreeWidget tree;
    MenuRowOrder order{tree.invisibleRootItem()};
    MenuRowIndex index{tree.invisibleRootItem(), labelOf, &order};

    QTreeWidgetItem* add(QTreeWidgetItem* holder, bool front, const QString& name)
    {
        auto* row = new QTreeWidgetItem(QStringList(name));
        if (!holder)
            holder = tree.invisibleRootItem();
        holder->insertChild(front ? 0 : holder->childCount(), row);
        order.placed(row);
        index.file(row);
        return row;
    }
    void toFront(QTreeWidgetItem* row)
    {
        const bool nested = row->parent();
        if (nested)
            index.withdraw(row);
        MenuRow::detach(row);
        tree.insertTopLevelItem(0, row);
        order.placed(row);
        if (nested)
            index.fileAll(row);
    }
    void remove(QTreeWidgetItem* row)
    {
        index.withdraw(row);
        order.forget(row);
        delete row;
    }
    void rename(QTreeWidgetItem* row, const QString& name)
    {
        row->setText(0, name);
        index.file(row);
    }
};

} // namespace

class TestMenuRowIndex : public QObject
{
    Q_OBJECT
private slots:
    // Random changes over few names, so that most names stand on many rows
    // at many depths; after each, every name finds what a search finds.
    void findsWhatASearchFinds_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void findsWhatASearchFinds()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QStringList names = {"a", "B", "c", "d", "e"};
        Reader r;
        // A tree before the first look-up, as a catalogue stands.
        for (int i = 0; i < 6; ++i) {
            auto* top = new QTreeWidgetItem(QStringList(names.at(i % names.size())));
            r.tree.addTopLevelItem(top);
            for (int j = 0; j < 3; ++j)
                top->addChild(new QTreeWidgetItem(QStringList(names.at((i + j) % names.size()))));
        }
        const auto anyRow = [&]() -> QTreeWidgetItem* {
            const QList<QTreeWidgetItem*> rows = MenuRow::preorder(r.tree.invisibleRootItem());
            return rows.isEmpty() ? nullptr : rows.at(random.bounded(rows.size()));
        };
        for (int step = 0; step < 600; ++step) {
            const QString name = names.at(random.bounded(names.size()));
            QTreeWidgetItem* row = anyRow();
            switch (random.bounded(6)) {
            case 0:
                r.add(nullptr, true, name);
                break;
            case 1:
                r.add(row, false, name);
                break;
            case 2:
                r.add(row, false, name.toUpper());
                break;
            case 3:
                if (row)
                    r.toFront(row);
                break;
            case 4:
                if (row && r.tree.topLevelItemCount() > 2)
                    r.remove(row);
                break;
            default:
                if (row)
                    r.rename(row, name);
                break;
            }
            for (const QString& n : names)
                QVERIFY2(r.index.first(n) == searched(r.tree, n),
                         qPrintable(QStringLiteral("step %1, %2: %3, not %4")
                                        .arg(step)
                                        .arg(n, where(r.index.first(n)), where(searched(r.tree, n)))));
        }
    }

    // A row that usable refuses is passed over for the next in tree order.
    void passesOverWhatIsNotUsable()
    {
        Reader r;
        QTreeWidgetItem* first = r.add(nullptr, false, "x");
        QTreeWidgetItem* inside = r.add(first, false, "x");
        QTreeWidgetItem* second = r.add(nullptr, false, "x");
        QCOMPARE(r.index.first("X"), first);
        QCOMPARE(r.index.first("x", [&](const QTreeWidgetItem* row) { return row != first; }), inside);
        QCOMPARE(r.index.first("x", [&](const QTreeWidgetItem* row) { return row == second; }), second);
        QCOMPARE(r.index.first("x", [](const QTreeWidgetItem*) { return false; }), nullptr);
        r.toFront(second);
        QCOMPARE(r.index.first("x"), second);
        QCOMPARE(r.index.first(""), nullptr);
        QCOMPARE(r.index.first("y"), nullptr);
    }

    // Submenus ten wide and four deep, all of one name, read as a reader
    // reads them: each element's look-up looks at a few rows, not the tree.
    void sameNameTreeCostsPerElement()
    {
        Reader r;
        int elements = 0;
        std::function<void(QTreeWidgetItem*, int)> fill = [&](QTreeWidgetItem* holder, int depth) {
            if (depth == 0)
                return;
            for (int i = 0; i < 10; ++i) {
                ++elements;
                QCOMPARE(r.index.first("same"), r.tree.topLevelItem(0));
                fill(r.add(holder, false, "same"), depth - 1);
            }
        };
        const quint64 before = MenuRowIndex::rowsLookedAt();
        fill(nullptr, 4);
        QCOMPARE(elements, 11110);
        const quint64 lookedAt = MenuRowIndex::rowsLookedAt() - before;
        QVERIFY2(lookedAt <= quint64(2 * elements), qPrintable(QString::number(lookedAt)));
    }
};

VC_TEST_MAIN(TestMenuRowIndex)
#include "tst_MenuRowIndex.moc"
