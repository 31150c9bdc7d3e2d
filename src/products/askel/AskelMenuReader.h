#pragma once
// Builds and merges the Askel menu tree from menu documents. The default menu
// is built entry by entry, unchecked; a menu.xml is laid over it: the entries
// it names are checked, take its values and, at the top level, come to the
// front; its links and submenus are made where they are missing. Names from
// the file that become paths are taken only as "icon/<bare name>" inside the
// working tree.

#include "MenuRowIndex.h"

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
    // for the top level), unchecked; a submenu's entries below it.
    static QTreeWidgetItem* createItem(const QDomElement& element, QTreeWidgetItem* parent,
                                       bool withChildren = true);
    // One top-level entry per element child of root, after those there are.
    void createTree(const QDomElement& root);
    // Lays the file's entries over the tree: the first ten of the menu and
    // of each submenu, as the phone loads them.
    void updateTree(const QDomElement& root);
    // What the last updateTree left out: entries after the tenth of the
    // menu, of a submenu.
    bool heldBackTopLevel() const { return m_heldBackTopLevel; }
    bool heldBackInSubmenu() const { return m_heldBackInSubmenu; }

    // "icon/<name>" of a menu file as a path in the icon folder; a null
    // string, after a line on standard error, for anything else.
    QString picturePath(const QString& value) const;

private:
    // An item, link or submenu element; the reader passes over anything else.
    static bool isEntry(const QDomElement& element);
    void updateItem(const QDomElement& element, QTreeWidgetItem* entry);
    void updateLink(const QDomElement& element, QTreeWidgetItem* entry);
    void updateSubmenu(const QDomElement& element, QTreeWidgetItem* entry);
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
    // The tree's entries and links by label: a file of thousands of them
    // finds each without a walk of the tree.
    MenuRowIndex m_entries;
    MenuRowIndex m_links;
    bool m_heldBackTopLevel = false;
    bool m_heldBackInSubmenu = false;
};
