#pragma once
// Applies a package's menu.xml to a fresh catalogue in the Corvad menu
// editor. Every entry keeps its kind: an element finds only an entry of its
// own kind (links only links of the same folder, folders only folders), an
// element at the top level brings its entry to the top, a folder's children
// are handled inside that folder, and what the file does not name ends
// unticked. Icons are taken only as "icon/<bare name>" of a picture in the
// working tree's icon folder, page file names only as bare names.

#include "MenuRowIndex.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

class Menu;
class QDomDocument;
class QDomElement;
class QTreeWidgetItem;

class CorvadMenuReader
{
public:
    explicit CorvadMenuReader(Menu& menu);

    // False, with the tree as it was, when path cannot be read or holds no
    // menu; the error line is on standard error.
    bool read(const QString& path);
    // The same for a document in memory.
    bool read(const QDomDocument& doc);

private:
    void parseMenuElement(const QDomElement& root);
    // The entry an item or applet element names, outside any folder; null
    // when the catalogue has none.
    QTreeWidgetItem* parseTopLevelEntry(const QDomElement& element);
    QTreeWidgetItem* parseSubmenuElement(const QDomElement& element, QTreeWidgetItem* folder);
    QTreeWidgetItem* parseLinkElement(const QDomElement& element, QTreeWidgetItem* folder);
    // An item or applet element inside folder: the catalogue's entry of that
    // name is made anew as the folder's last entry.
    QTreeWidgetItem* parseFolderEntry(const QDomElement& element, QTreeWidgetItem* folder);
    void applyEntry(QTreeWidgetItem* entry, const QDomElement& element, bool applet);
    // The icon attribute as a path in the working tree's icon folder; null
    // (and one line on standard error) for anything else.
    QString iconPath(const QDomElement& element) const;
    void applyIcon(QTreeWidgetItem* entry, const QDomElement& element, bool keepPicture);
    void updateTopLevelCheckStates(const QStringList& names);
    void pullToTop(QTreeWidgetItem* entry);

    // The first application or applet of that name, and the first folder of
    // that name that no element took and that is not folder or one around
    // it; null when there is none.
    QTreeWidgetItem* findEntry(const QString& funcName);
    QTreeWidgetItem* unusedFolder(const QString& funcName, const QTreeWidgetItem* folder);

    Menu& m_menu;
    // The tree's applications and folders by name: a file of thousands of
    // elements finds each without a walk of the tree.
    MenuRowIndex m_entries;
    MenuRowIndex m_folders;
    QSet<QTreeWidgetItem*> m_used; // links and folders an element already took
    // The links each folder held before this read, by name with case folded,
    // in their order: a menu of thousands of links finds each one without a
    // walk of its folder. Only links are listed, and no link stops being one
    // or leaves its folder, so moving or deleting another entry keeps them.
    QHash<QTreeWidgetItem*, QHash<QString, QList<QTreeWidgetItem*>>> m_linksOf;
    QTreeWidgetItem* unusedLink(QTreeWidgetItem* holder, const QString& name);
};
