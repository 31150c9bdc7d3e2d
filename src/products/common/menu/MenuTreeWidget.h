#pragma once
// The tree of a launcher menu editor. Rows move only inside the tree: a drag
// carries the selected rows, and a drop moves them, intact, before or after a
// row or into a folder that accepts drops. handleDrop() does the move from
// (mime data, position, source) so that it works without a real drag.

#include <QTreeWidget>

class MenuTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit MenuTreeWidget(QWidget* parent = nullptr);

    // The look the menu editors give their trees: bold Times, a blank
    // header, moves inside the tree, 32-pixel icons, several rows selected
    // at once, coloured hover and selection, and the editor's context menu.
    void setMenuLook();

    // Moves the selected rows to the drop position pos (viewport
    // coordinates). Only a drag that started in this tree is taken. Returns
    // whether rows moved.
    bool handleDrop(const QMimeData* mime, const QPoint& pos, QObject* source);

    // A click on item, on its check box too, makes it the current row. True
    // when it was current already: its check state may have changed, and
    // the editor shows it afresh.
    bool clickMakesCurrent(QTreeWidgetItem* item);

    // The row whose check box changed last, by a click, a key or a program,
    // or null; taking it forgets it. A click after which the clicked row is
    // not the one taken only looked at the row.
    QTreeWidgetItem* takeCheckChange();

signals:
    // After every drop event, whatever it did.
    void afterDrop();
    // A drop moved rows: the menu's order or folders changed.
    void rowsMoved();

protected:
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* m_checkChange = nullptr; // compared only, never followed
};
