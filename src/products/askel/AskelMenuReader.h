#pragma once
// Builds and merges the Askel menu tree from menu documents. The default menu
// is built entry by entry, unchecked; a menu.xml is laid over it: the entries
// it names are checked, take its values and, at the top level, come to the
// front; its links and submenus are made where they are missing. Names from
// the file that become paths are taken only as "icon/<bare name>" inside the
// working tree.

#include "MenuRowIndex.h"
#include "MenuRowOrder.h"

#include <QString>

class QDomElement;
class QTreeWidget;
class QTreeWidgetItem;

class AskelMenuReader
{
public:
    // iconFolder: the working tree's icon folder, where a package's pictures lie.
    AskelMenuReader(QTreeWidget* tree, QString iconFolder);

    // One entry for element as the last child of parent (the invisible root
    // for the top level; null: none yet), unchecked; a submenu's entries
    // below it.
    static QTreeWidgetItem* createItem(const QDomElement& element, QTreeWidgetItem* parent,
                                       bool withChildren = true);
    // One top-level entry per element child of root, after those there are.
    void createTree(const QDomElement& root);
    // Lays every entry of the file over the tree.
    void updateTree(const QDomElement& root);

    // "icon/<name>" of a menu file as a path in the icon folder; a null
    // string, after a line on standard error, for anything else.
    QString picturePath(const QString& value) const;

private:
    // A new entry at index of parent (-1: its end), told to the order.
    QTreeWidgetItem* placeEntry(QTreeWidgetItem* parent, int index);
    // The element's values on entry; the update also files it and, for a
    // submenu, makes the file's entries inside it.
    void fillItem(const QDomElement& element, QTreeWidgetItem* entry);
    void fillLink(const QDomElement& element, QTreeWidgetItem* entry);
    void fillSubmenu(const QDomElement& element, QTreeWidgetItem* entry);
    void updateItem(const QDomElement& element, QTreeWidgetItem* entry);
    void updateLink(const QDomElement& element, QTreeWidgetItem* entry);
    void updateSubmenu(const QDomElement& element, QTreeWidgetItem* entry);
    void updateSubmenuEntries(const QDomElement& element, QTreeWidgetItem* entry);
    // Finds or makes the entry of a top-level element, then applies it.
    void applyTopLevel(const QDomElement& element);
    void applyPictures(const QDomElement& element, QTreeWidgetItem* entry);

    // The first entry, depth first, that is not a link and shows key
    // (ignoring case); the first link of that name. Empty keys find nothing.
    QTreeWidgetItem* findEntry(const QString& key) { return m_entries.first(key); }
    QTreeWidgetItem* findLink(const QString& key) { return m_links.first(key); }
    void moveToFront(QTreeWidgetItem* entry);
    // Files an entry the read made or renamed, for the look-ups.
    void fileEntry(QTreeWidgetItem* entry);
    // Deletes entry; nothing of its subtree is found any more.
    void deleteEntry(QTreeWidgetItem* entry);

    QTreeWidget* m_tree;
    QString m_iconFolder;
    // The tree's entries and links by label, and their order: a file of
    // thousands of them, of one name or of many, finds each without a walk
    // of the tree.
    MenuRowOrder m_order;
    MenuRowIndex m_entries;
    MenuRowIndex m_links;
};
