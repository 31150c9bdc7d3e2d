#include "MenuTreeWidget.h"

#include "MenuRow.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <utility>

namespace {

const QString kRowsFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

// The selected rows that are not inside another selected row, in tree order.
QList<QTreeWidgetItem*> movedRows(QTreeWidget* tree)
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    QList<QTreeWidgetItem*> out;
    for (QTreeWidgetItem* row : MenuRow::preorder(tree->invisibleRootItem())) {
        if (!selected.contains(row))
            continue;
        bool inner = false;
        for (QTreeWidgetItem* other : selected)
            inner = inner || MenuRow::isInside(row, other);
        if (!inner)
            out.append(row);
    }
    return out;
}

} // namespace

MenuTreeWidget::MenuTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    // An item reports only a value that really changed, with its role.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                if (topLeft.column() == 0 && roles.contains(Qt::CheckStateRole))
                    m_checkChange = itemFromIndex(topLeft);
            });
}

void MenuTreeWidget::setMenuLook()
{
    setFont(QFont(QStringLiteral("Times"), 12, QFont::Bold));
    setHeaderLabels(QStringList(QStringLiteral("      ")));
    setDragDropMode(QAbstractItemView::InternalMove);
    setIconSize(QSize(32, 32));
    setStyleSheet(QStringLiteral("QTreeView::item:hover{background-color:rgba(0,255,0,50)}"
                                 "QTreeView::item:selected{background-color:rgba(255,0,0,100)}"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

bool MenuTreeWidget::handleDrop(const QMimeData* mime, const QPoint& pos, QObject* source)
{
    if (source != this || !mime || !mime->hasFormat(kRowsFormat))
        return false;
    const QList<QTreeWidgetItem*> rows = movedRows(this);
    if (rows.isEmpty())
        return false;

    // Where the rows go: the same rule the view draws its drop indicator by.
    QTreeWidgetItem* target = itemAt(pos);
    QTreeWidgetItem* into = invisibleRootItem();
    QTreeWidgetItem* before = nullptr; // insert before this row of into; null appends
    if (target) {
        const QRect rect = visualItemRect(target);
        const int margin = qBound(2, qRound(qreal(rect.height()) / 5.5), 12);
        enum { Above, Below, On } where = On;
        if (pos.y() - rect.top() < margin)
            where = Above;
        else if (rect.bottom() - pos.y() < margin)
            where = Below;
        if (where == On && !(target->flags() & Qt::ItemIsDropEnabled))
            where = pos.y() < rect.center().y() ? Above : Below;
        if (where == On) {
            into = target;
        } else {
            into = MenuRow::holder(target);
            const int index = into->indexOfChild(target) + (where == Below ? 1 : 0);
            before = index < into->childCount() ? into->child(index) : nullptr;
        }
    }
    // A row cannot go into itself or into one of its own folders.
    for (QTreeWidgetItem* row : rows) {
        if (row == into || MenuRow::isInside(into, row))
            return false;
    }
    while (before && rows.contains(before)) {
        const int next = into->indexOfChild(before) + 1;
        before = next < into->childCount() ? into->child(next) : nullptr;
    }

    // Taking the rows out hands the current mark to a neighbour; the entry
    // that was current stays so, and the panel that shows it goes on
    // editing it.
    QTreeWidgetItem* current = currentItem();
    for (QTreeWidgetItem* row : rows)
        MenuRow::detach(row);
    for (QTreeWidgetItem* row : rows) {
        const int index = before ? into->indexOfChild(before) : into->childCount();
        into->insertChild(index, row);
    }
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    clearSelection();
    for (QTreeWidgetItem* row : rows)
        row->setSelected(true);
    if (into != invisibleRootItem())
        into->setExpanded(true);
    emit rowsMoved();
    return true;
}

void MenuTreeWidget::dropEvent(QDropEvent* event)
{
    if (handleDrop(event->mimeData(), event->pos(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    emit afterDrop();
}

// The drop moves the rows itself, so nothing is removed when the drag ends.
void MenuTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty())
        return;
    QMimeData* mime = model()->mimeData(indexes);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(supportedActions & Qt::MoveAction ? Qt::MoveAction : supportedActions, Qt::MoveAction);
}

// Toggling a check box from the keyboard is an edit like a click on it, so it
// reaches the same handlers.
void MenuTreeWidget::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* row = currentItem();
    const QVariant before = row ? row->data(0, Qt::CheckStateRole) : QVariant();
    QTreeWidget::keyPressEvent(event);
    if (row && row == currentItem() && row->data(0, Qt::CheckStateRole) != before)
        emit itemClicked(row, 0);
}

QTreeWidgetItem* MenuTreeWidget::takeCheckChange()
{
    return std::exchange(m_checkChange, nullptr);
}

bool MenuTreeWidget::clickMakesCurrent(QTreeWidgetItem* item)
{
    if (item == currentItem())
        return true;
    setCurrentItem(item, 0);
    return false;
}
