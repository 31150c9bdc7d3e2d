/*
 * Handles user edits to the shape of the tree. The context menu records the row under the cursor
 * in contextItem, and the add and delete slots then act on it. Added links and submenus get their
 * kind, label and icon columns and are selected, and saveFlag is cleared after that.
 * takeAppletsOut and updateTreeWidgetSlot move rows whose func name contains "_applet" out of
 * folders to the top level.
 */
#include "Menu.h"

#include "AddLinkDialog.h"
#include "AppTreeWidget.h"
#include "MenuRow.h"
#include "UserPrompt.h"

#include <QCursor>
#include <QMenu>

// ---- editing the tree ------------------------------------------------------

void Menu::customContextMenuRequested_Slot(const QPoint& pos)
{
    // This is null over empty space, and the slots below handle that case.
    contextItem = treeWidget->itemAt(pos);
    QMenu menu(this);
    auto* addSubmenu = new QAction(tr("addSubmenu"), &menu);
    auto* addLink = new QAction(tr("addLink   "), &menu);
    connect(addSubmenu, &QAction::triggered, this, &Menu::addSubmenu_Slot);
    connect(addLink, &QAction::triggered, this, &Menu::addLink_Slot);
    menu.addAction(addSubmenu);
    menu.addAction(addLink);
    // Only links and folders may be deleted; other entries get no delete action.
    if (contextItem && (MenuRow::kind(contextItem) == MenuKind::Link || MenuRow::isFolder(contextItem))) {
        auto* remove = new QAction(tr("delete"), &menu);
        connect(remove, &QAction::triggered, this, &Menu::deleteItem_Slot);
        menu.addAction(remove);
    }
    // The actions are children of this local menu and are destroyed with it.
    menu.exec(QCursor::pos());
}

void Menu::addLink_Slot()
{
    QString name, icon;
    {
        // The dialog is destroyed before the tree is changed.
        AddLinkDialog dialog(this);
        if (!dialog.askFolder(QString(), dialog.windowTitle(), &name, &icon))
            return;
    }
    auto* item = new QTreeWidgetItem;
    QTreeWidgetItem* folder = nullptr;
    // A folder takes the link itself, and any other row hands it to its parent; a top-level row,
    // whose parent() is null, sends it to the top.
    if (contextItem)
        folder = MenuRow::isFolder(contextItem) ? contextItem : contextItem->parent();
    if (folder)
        folder->addChild(item);
    else
        treeWidget->insertTopLevelItem(0, item);
    item->setFlags(kEntryFlags);
    item->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(item, KindColumn, MenuKind::Link);
    item->setText(LabelColumn, name);
    MenuRow::setText(item, IconColumn, icon);
    MenuRow::setText(item, DisplayNameColumn, name);
    setEntryIcon(item, icon);
    selectItem(item);
    // Showing the new entry is no edit; adding it is.
    saveFlag = false;
}

void Menu::addSubmenu_Slot()
{
    QString name, icon;
    {
        AddLinkDialog dialog(this);
        if (!dialog.askFolder(QStringLiteral("./config/file.png"), tr("AddSubmenu"), &name, &icon))
            return;
    }
    auto* item = new QTreeWidgetItem;
    // Submenus always go to the top, whatever row was clicked.
    treeWidget->insertTopLevelItem(0, item);
    item->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(item, KindColumn, MenuKind::Submenu);
    item->setText(LabelColumn, name);
    // The name also fills the func name column.
    MenuRow::setText(item, FuncNameColumn, name);
    MenuRow::setText(item, IconColumn, icon);
    MenuRow::setText(item, DisplayNameColumn, name);
    setEntryIcon(item, icon);
    item->setFlags(kFolderFlags);
    selectItem(item);
    saveFlag = false;
}

void Menu::deleteItem_Slot()
{
    QTreeWidgetItem* item = contextItem;
    // contextItem can be any row, so its kind is checked again here.
    if (!item || !(MenuRow::kind(item) == MenuKind::Link || MenuRow::isFolder(item)))
        return;
    // A folder's entries stay, with everything they carry; the last one ends
    // topmost. The icon copy in the working tree stays too: the next save
    // removes the copies no entry names any more.
    while (item->childCount() > 0)
        moveToTop(item->child(0));
    // Drops any reference to the row before it is freed.
    forgetShown(item);
    delete item;
    saveFlag = false;
    selectItem(treeWidget->topLevelItem(0));
}

void Menu::moveToTop(QTreeWidgetItem* item)
{
    // The expanded state is saved and applied again because the row is re-inserted.
    const bool expanded = item->isExpanded();
    MenuRow::detach(item);
    treeWidget->insertTopLevelItem(0, item);
    item->setExpanded(expanded);
}

bool Menu::takeAppletsOut(QTreeWidgetItem* folder)
{
    bool warned = false;
    for (int i = 0; i < folder->childCount(); ++i) {
        QTreeWidgetItem* child = folder->child(i);
        if (MenuRow::isFolder(child))
            continue;
        if (MenuRow::funcName(child).contains(QLatin1String("_applet"))) {
            // Moved out as it is: its tick, and so its bit and its places on
            // the home screens, stay.
            moveToTop(child);
            // The next sibling has slid into index i, so stepping back keeps it from being
            // skipped.
            --i;
            selectItem(treeWidget->topLevelItem(0));
            warned = true;
        }
    }
    // The folder's flags are reset whether or not anything moved.
    folder->setFlags(kFolderFlags);
    if (warned)
        UserPrompt::instance()->warning(nullptr, tr("Operation Error"),
                                        tr("Can not move applet in to Folder,Place on top."));
    // Subfolders are handled after this level and warn on their own; their results are not folded
    // into the return value.
    for (int i = 0; i < folder->childCount(); ++i) {
        if (MenuRow::isFolder(folder->child(i)))
            takeAppletsOut(folder->child(i));
    }
    return warned;
}

void Menu::updateTreeWidgetSlot()
{
    // Taken first: applets moved out go to the top of this very list.
    QList<QTreeWidgetItem*> folders;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        if (MenuRow::isFolder(treeWidget->topLevelItem(i)))
            folders << treeWidget->topLevelItem(i);
    }
    for (QTreeWidgetItem* folder : qAsConst(folders))
        takeAppletsOut(folder);
}
