#pragma once
// Mouse clicks on the rows of a tree as a user makes them: on a row's text,
// or on its check box (which toggles the box and leaves the current row
// where it was). Header only.

#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

// The middle of row's text, in viewport coordinates; the row is scrolled
// into view first.
inline QPoint rowTextPoint(QTreeWidget* tree, QTreeWidgetItem* row)
{
    tree->scrollToItem(row);
    const QRect r = tree->visualItemRect(row);
    return QPoint(r.left() + qMin(r.width() / 2, 80), r.center().y());
}

// The middle of row's check box, in viewport coordinates.
inline QPoint rowCheckPoint(QTreeWidget* tree, QTreeWidgetItem* row)
{
    tree->scrollToItem(row);
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(row);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    if (!row->icon(0).isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = tree->iconSize();
    option.checkState = row->checkState(0);
    option.font = tree->font();
    option.text = row->text(0);
    option.showDecorationSelected = true;
    option.widget = tree;
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
}

inline void clickRow(QTreeWidget* tree, QTreeWidgetItem* row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(tree->viewport(), button, Qt::NoModifier, rowTextPoint(tree, row));
}

inline void clickRowCheckBox(QTreeWidget* tree, QTreeWidgetItem* row)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rowCheckPoint(tree, row));
}
