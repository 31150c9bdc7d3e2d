/*
 * Builds the context menu of the menu tree and carries out its three actions: adding a folder,
 * adding an application and deleting a row. The row under the cursor is kept in m_contextItem when
 * the menu opens, and the delete slot reads and then clears it, so deletion acts on the row that
 * was clicked. Each change to the menu clears m_saved. updateTreeWidgetSlot separately lifts
 * applet rows out of folders to the top level, warning once for each folder that held any.
 */
#include "MenuEditor.h"

#include "MenuRow.h"
#include "MenuTreeWidget.h"
#include "OutsidePicture.h"
#include "ProductMenuData.h"
#include "UserPrompt.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>

QStringList MenuEditor::contextActionsFor(const QTreeWidgetItem* row) const
{
    // The names serve both as translation sources and as the keys that pick each action's slot
    // below; a null row (a click on empty space) gets no delete.
    QStringList actions;
    if (m_data.offersAddFolder)
        actions << m_data.addFolderAction;
    actions << QStringLiteral("add3rdApp");
    const QString kind = row ? MenuRow::kind(row) : QString();
    if (kind == MenuKind::Link || kind == MenuKind::Submenu || kind == MenuKind::ThirdApp)
        actions << QStringLiteral("delete");
    return actions;
}

void MenuEditor::customContextMenuRequested_Slot(QPoint pos)
{
    // The overlay covers the tree, but the keyboard still reaches it.
    if (refuseWhileImporting())
        return;
    m_contextItem = m_treeWidget->itemAt(pos);
    QMenu menu(this);
    for (const QString& name : contextActionsFor(m_contextItem)) {
        QAction* action = menu.addAction(t(name.toLatin1().constData()));
        // Only the three names contextActionsFor yields reach here, so a name that is neither of
        // the first two is delete.
        if (name == m_data.addFolderAction)
            connect(action, &QAction::triggered, this, &MenuEditor::addSubmenu_Slot);
        else if (name == QLatin1String("add3rdApp"))
            connect(action, &QAction::triggered, this, &MenuEditor::addThirdParty_Slot);
        else
            connect(action, &QAction::triggered, this, &MenuEditor::deleteItem_Slot);
    }
    showContextMenu(&menu);
}

void MenuEditor::showContextMenu(QMenu* menu)
{
    // exec blocks until the menu closes, so a chosen action's slot runs while the caller's stack
    // menu still exists.
    menu->exec(QCursor::pos());
}

void MenuEditor::deleteItem_Slot()
{
    QTreeWidgetItem* row = m_contextItem;
    if (!row)
        return;
    const QString kind = MenuRow::kind(row);
    if (kind == MenuKind::ThirdApp && !MenuRow::text(row, ApkNameColumn).isEmpty()) {
        QString apk = MenuRow::text(row, ApkNameColumn);
        deleteThirdApk(apk);
    }
    // Cleared before the row goes, so no later slot reaches the deleted item.
    m_contextItem = nullptr;
    entryShownChanged(row, false);
    if (kind == MenuKind::Submenu) {
        // The folder's entries return to the top level whole, every column
        // and their own entries kept, in their order where the folder (or
        // the top-level folder holding it) stood.
        QTreeWidgetItem* top = row;
        while (top->parent())
            top = top->parent();
        // Example: a folder at top-level index 3 holding A and B: A goes to 3 and B to 4, which
        // pushes the folder to 5, where it is then deleted.
        int at = m_treeWidget->indexOfTopLevelItem(top);
        while (row->childCount() > 0)
            m_treeWidget->insertTopLevelItem(at++, row->takeChild(0));
    }
    delete row;
    m_saved = false;
    showRow(m_treeWidget->topLevelItem(0));
}

void MenuEditor::addSubmenu_Slot()
{
    QString name;
    QString icon;
    if (!askNewFolder(&name, &icon))
        return;
    auto* row = new QTreeWidgetItem;
    m_treeWidget->insertTopLevelItem(0, row);
    MenuRow::setChecked(row, true);
    MenuRow::setText(row, KindColumn, MenuKind::Submenu);
    row->setText(LabelColumn, name);
    MenuRow::setText(row, FuncNameColumn, name);
    MenuRow::setText(row, DisplayNameColumn, name);
    MenuRow::setText(row, IconColumn, icon);
    row->setIcon(LabelColumn, readOutsideIcon(icon));
    // Drops are accepted, but the flags leave out dragging and editing, so the folder itself
    // cannot be dragged or renamed in place.
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    showRow(row);
    const QString file = QFileInfo(icon).fileName();
    m_iconList.insert(file);
    // Showing the folder is no edit; adding it is.
    m_saved = false;
}

void MenuEditor::updateTreeWidgetSlot()
{
    // Applets cannot stand in a folder: each goes back to the top whole.
    const QList<QTreeWidgetItem*> rows = MenuRow::preorder(m_treeWidget->invisibleRootItem());
    for (QTreeWidgetItem* folder : rows) {
        if (!MenuRow::isFolder(folder))
            continue;
        bool moved = false;
        // i advances only past rows that stay, because after takeChild the next row slides into i.
        // Each applet goes to index 0, so applets A then B end up with B above A.
        for (int i = 0; i < folder->childCount();) {
            QTreeWidgetItem* child = folder->child(i);
            const bool applet = m_data.appletRowsByFuncName
                                    ? MenuRow::funcName(child).contains(QLatin1String("_applet"))
                                    : MenuRow::kind(child).contains(QLatin1String("applet"));
            if (!applet) {
                ++i;
                continue;
            }
            folder->takeChild(i);
            m_treeWidget->insertTopLevelItem(0, child);
            showRow(child);
            moved = true;
        }
        if (moved)
            showAppletInFolderWarning();
    }
}

void MenuEditor::showAppletInFolderWarning()
{
    UserPrompt::instance()->warning(nullptr, t("Operation Error"),
                                    t("Can not move applet in to Folder,Place on top."));
}
