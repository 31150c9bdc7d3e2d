#pragma once
// Builds a launcher menu tree from a product's compiled-in catalogue and lays a
// menu.xml over it. Works on plain rows below a root item, so that it needs no
// widget; the editor passes its tree's invisible root and hears of every row
// through Hooks.
//
// Rows are found by kind and key, never by their translated label: a built-in
// entry (item, applet) by its func-name, a catalogue link by its display name.
// Folders, links, further applications and market links of the file always
// get rows of their own, so that no entry takes another's place. Every entry
// the file names stands in the file's order, at the top level and inside
// folders, so that opening and saving a package hands the phone the order it
// had; the catalogue entries it does not name follow them in catalogue order.

#include "MenuNames.h"
#include "MenuRowIndex.h"

#include <QHash>
#include <QSet>
#include <QString>

class QDomDocument;
class QDomElement;
class QTreeWidgetItem;
struct ProductMenuData;

class MenuXmlReader
{
public:
    class Hooks
    {
    public:
        virtual ~Hooks() = default;
        // Every row a reader made or changed, once all its columns are set.
        virtual void rowApplied(QTreeWidgetItem* row) = 0;
        // A further application read from the file, before rowApplied.
        virtual void thirdAppRead(QTreeWidgetItem* row) = 0;
        // A child of the file's root that is no entry of the menu.
        virtual void otherElementRead(const QDomElement& element) { Q_UNUSED(element) }
    };

    MenuXmlReader(const ProductMenuData& data, QTreeWidgetItem* root, Hooks* hooks = nullptr);

    // Opens and parses fileName and checks its root is "menu"; reports the
    // error line on standard error and returns false otherwise.
    static bool load(const QString& fileName, QDomDocument* doc);

    // One row per child of the catalogue root, at the top level.
    void readCatalogue(const QDomElement& root);
    // Applies the entries of a menu.xml root to the rows.
    void readEntries(const QDomElement& root);

    // The catalogue's application of that func-name, else its widget; null
    // when it has neither.
    QTreeWidgetItem* builtIn(const QString& funcName) const;

    // Set when the file's contacts entry named no page file.
    bool contactsConfigEmpty() const { return m_contactsConfigEmpty; }

    // Gives every row the file shows or hides the state its last element
    // says: the linked-entry and folder rules applied while reading must
    // not outvote the file.
    void restoreFileStates() const;

    // The working-tree path of an icon attribute, or a null string when the
    // attribute could lead outside the working tree.
    static QString iconPath(const QString& attribute);

    void addCatalogueItem(const QDomElement& element, QTreeWidgetItem* parent);
    void readItem(const QDomElement& element);
    void readApplet(const QDomElement& element);
    void readLink(const QDomElement& element, QTreeWidgetItem* folder);
    void readSubmenu(const QDomElement& element, QTreeWidgetItem* folder);
    void readThirdApp(const QDomElement& element, QTreeWidgetItem* folder);
    void readMarketApp(const QDomElement& element, QTreeWidgetItem* folder);

private:
    void dispatch(const QDomElement& element, QTreeWidgetItem* folder);
    QTreeWidgetItem* newRow(QTreeWidgetItem* folder);
    QTreeWidgetItem* findBuiltIn(const QString& kind, const QString& funcName) const;
    QTreeWidgetItem* findCatalogueLink(const QString& displayName) const;
    void applyHide(QTreeWidgetItem* row, const QDomElement& element);
    // A row the file added: without a state of its own it starts hidden
    // where the product wants so.
    void settleNewEntry(QTreeWidgetItem* row) const;
    void applyIcon(QTreeWidgetItem* row, const QDomElement& element) const;
    // The widget an entry carries, where the product has such entries; the
    // catalogue also names the widget's provider.
    void readWidget(QTreeWidgetItem* row, const QDomElement& element, bool provider) const;
    void applied(QTreeWidgetItem* row);
    // row was named by an element: its place follows the file's order.
    void named(QTreeWidgetItem* row);
    void keepFileOrder();
    QString configFileName(const QString& stored, const QString& fallback) const;

    const ProductMenuData& m_data;
    MenuNames m_names;
    QTreeWidgetItem* m_root;
    Hooks* m_hooks;
    QSet<QTreeWidgetItem*> m_catalogueLinks; // catalogue links no file entry claimed yet
    // The catalogue links by case-folded name, in the tree's order, made
    // once per read: a link of the file finds its row without a walk of
    // the tree. Claimed rows leave the lists as they are met.
    mutable QHash<QString, QList<QTreeWidgetItem*>> m_catalogueLinksByName;
    mutable bool m_catalogueLinksIndexed = false;
    // The catalogue's applications and widgets by func-name, made at the
    // first look-up: a file names them thousands of times, and the rows it
    // adds stand before them, so a search would pass over those each time.
    // The read makes no such row and renames none.
    mutable MenuRowIndex m_items;
    mutable MenuRowIndex m_applets;
    QTreeWidgetItem* m_lastTopRow = nullptr; // the last top-level row the file added
    int m_lastTopPlace = -1;                 // its index when it was added
    QHash<QTreeWidgetItem*, int> m_cataloguePlaces; // each row's index among its siblings before the read
    QList<QTreeWidgetItem*> m_named; // rows the file named, each at its last element
    QSet<QTreeWidgetItem*> m_namedSet;
    QHash<QTreeWidgetItem*, bool> m_fileStates; // each row's state as its last element gave it
    bool m_contactsConfigEmpty = false;
};
