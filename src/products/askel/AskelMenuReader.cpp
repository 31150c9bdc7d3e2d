/*
 * Reads Askel menu documents into the tree widget. createItem and createTree build entries from an
 * element tree without touching the look-ups. updateTree lays a menu file over the tree:
 * applyTopLevel finds each top-level element's entry through the two label indexes, moves a
 * top-level one to row 0, and the fill methods check it and copy its values. A submenu's file
 * entries are made again at its end while their built-in copies elsewhere are deleted. Every entry
 * the update adds, renames, moves or deletes is reported to m_order and to both indexes through
 * placeEntry, fileEntry, moveToFront and deleteEntry. Picture attributes become paths only through
 * picturePath.
 */
#include "AskelMenuReader.h"

#include "LazyIconEngine.h"
#include "AskelMenuColumn.h"
#include "AskelMenuNames.h"
#include "MenuRow.h"
#include "OutsidePicture.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QDomElement>
#include <QTreeWidget>

namespace {

const QString kItem = QStringLiteral("item");
const QString kLink = QStringLiteral("link");
const QString kSubmenu = QStringLiteral("submenu");

// Labels of non-link entries hold the shown text of their func-name, so looking up by the same
// shown text matches them; a name outside the table is its own key.
QString funcKey(const QDomElement& element)
{
    return AskelMenuNames::shownText(element.attribute(QStringLiteral("func-name")));
}

// The text first inside the element's first child element (the link-url).
QString firstChildText(const QDomElement& element)
{
    // When the first node is not an element (for example text or a comment), the result is a null
    // string.
    const QDomNode child = element.firstChild();
    if (!child.isElement())
        return QString();
    const QDomNode data = child.firstChild();
    return data.isText() ? data.toCharacterData().data() : QString();
}

QTreeWidgetItem* newEntry(QTreeWidgetItem* parent, int index)
{
    auto* entry = new QTreeWidgetItem;
    // A negative index appends: with 3 children, index -1 inserts at position 3.
    parent->insertChild(index < 0 ? parent->childCount() : index, entry);
    return entry;
}

QString labelOf(const QTreeWidgetItem* entry, bool link)
{
    // An entry of the other kind gets an empty label here, so each index keys only its own kind: a
    // link "Foo" has key "Foo" for m_links and "" for m_entries.
    return (entry->text(AskelColumn::Kind) == kLink) == link ? entry->text(AskelColumn::Label) : QString();
}

} // namespace

// m_order is declared before both indexes, so it is constructed before they receive its address.
AskelMenuReader::AskelMenuReader(QTreeWidget* tree, QString iconFolder)
    : m_tree(tree), m_iconFolder(std::move(iconFolder)), m_order(tree->invisibleRootItem()),
      m_entries(
          tree->invisibleRootItem(), [](const QTreeWidgetItem* e) { return labelOf(e, false); }, &m_order),
      m_links(
          tree->invisibleRootItem(), [](const QTreeWidgetItem* e) { return labelOf(e, true); }, &m_order)
{
}

QTreeWidgetItem* AskelMenuReader::placeEntry(QTreeWidgetItem* parent, int index)
{
    QTreeWidgetItem* entry = newEntry(parent, index);
    // Only the order hears of it here; the update methods file it in the indexes once its label is
    // set.
    m_order.placed(entry);
    return entry;
}

QTreeWidgetItem* AskelMenuReader::createItem(const QDomElement& element, QTreeWidgetItem* parent,
                                             bool withChildren)
{
    // Filled before it joins the tree, which then hears of it once.
    auto* entry = new QTreeWidgetItem;
    // Setting a check state makes the entry checkable; default-menu entries start unchecked until
    // a file names them.
    entry->setCheckState(AskelColumn::Label, Qt::Unchecked);
    const QString tag = element.tagName();
    entry->setText(AskelColumn::Kind, tag);
    // For a link, the display-name attribute is label, display name and func name alike, and the
    // icon attribute is stored as given, without picturePath.
    if (tag == kLink) {
        const QString name = element.attribute(QStringLiteral("display-name"));
        entry->setText(AskelColumn::Label, name);
        entry->setText(AskelColumn::DisplayName, name);
        entry->setText(AskelColumn::FuncName, name);
        entry->setText(AskelColumn::LinkUrl, firstChildText(element));
        entry->setIcon(AskelColumn::Label, AskelMenuNames::builtInIcon(name));
        entry->setText(AskelColumn::Icon, element.attribute(QStringLiteral("icon")));
    } else {
        const QString func = element.attribute(QStringLiteral("func-name"));
        entry->setText(AskelColumn::Label, AskelMenuNames::shownText(func));
        // The first child's text is taken whatever its tag, and only for names that carry a page
        // file.
        if (AskelMenuNames::hasPageFile(func) && element.firstChild().isElement())
            entry->setText(AskelColumn::ConfigFile, element.firstChild().toElement().text());
        entry->setText(AskelColumn::FuncName, func);
        entry->setIcon(AskelColumn::Label, AskelMenuNames::builtInIcon(func));
    }
    // withChildren false skips the loop, so the caller can fill the children itself; the recursive
    // call uses the default and so builds whole subtrees.
    if (tag == kSubmenu) {
        for (QDomElement child = element.firstChildElement(); withChildren && !child.isNull();
             child = child.nextSiblingElement())
            createItem(child, entry);
    } else {
        // Items and links get the leaf flags; a submenu keeps the default flags.
        entry->setFlags(AskelMenuLeafFlags);
    }
    // With a null parent the entry stays detached and the caller must add it.
    if (parent)
        parent->addChild(entry);
    return entry;
}

void AskelMenuReader::createTree(const QDomElement& root)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        createItem(child, m_tree->invisibleRootItem());
}

void AskelMenuReader::updateTree(const QDomElement& root)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        applyTopLevel(child);
}

void AskelMenuReader::fileEntry(QTreeWidgetItem* entry)
{
    // Both indexes are told, because labelOf gives the entry a non-empty key in at most one of
    // them.
    m_entries.file(entry);
    m_links.file(entry);
}

void AskelMenuReader::deleteEntry(QTreeWidgetItem* entry)
{
    // Withdrawn from the indexes and the order before the delete, after which the pointer would
    // dangle in them.
    m_entries.withdraw(entry);
    m_links.withdraw(entry);
    m_order.forget(entry);
    delete entry;
}

void AskelMenuReader::moveToFront(QTreeWidgetItem* entry)
{
    if (m_tree->topLevelItem(0) == entry)
        return;
    // Out of a submenu, its rows take another top-level row's order; at the
    // top level they keep theirs.
    const bool nested = entry->parent();
    if (nested) {
        m_entries.withdraw(entry);
        m_links.withdraw(entry);
    }
    MenuRow::detach(entry);
    m_tree->insertTopLevelItem(0, entry);
    // Told to the order after the insert, so it sees the entry's new position.
    m_order.placed(entry);
    if (nested) {
        m_entries.fileAll(entry);
        m_links.fileAll(entry);
    }
}

void AskelMenuReader::applyTopLevel(const QDomElement& element)
{
    const QString tag = element.tagName();
    if (tag == kItem) {
        // A built-in entry the file places at the top level leaves its
        // default submenu; one the tree does not hold is dropped.
        if (QTreeWidgetItem* entry = findEntry(funcKey(element))) {
            moveToFront(entry);
            updateItem(element, entry);
        }
    } else if (tag == kLink) {
        // A link is found by its display-name in the link index.
        QTreeWidgetItem* entry = findLink(element.attribute(QStringLiteral("display-name")));
        if (!entry) {
            // A new link sits at row 0 already, so the moveToFront call below returns at once.
            entry = placeEntry(m_tree->invisibleRootItem(), 0);
            entry->setFlags(AskelMenuLeafFlags);
        }
        // A link or submenu found inside a submenu stays where it is and only takes the file's
        // values.
        if (!entry->parent())
            moveToFront(entry);
        updateLink(element, entry);
    } else if (tag == kSubmenu) {
        QTreeWidgetItem* entry = findEntry(funcKey(element));
        if (!entry) {
            entry = placeEntry(m_tree->invisibleRootItem(), 0);
            // A new submenu takes its label from display-name, since no entry showed its
            // func-name.
            entry->setText(AskelColumn::Label, element.attribute(QStringLiteral("display-name")));
        }
        if (!entry->parent())
            moveToFront(entry);
        updateSubmenu(element, entry);
    }
}

QString AskelMenuReader::picturePath(const QString& value) const
{
    // With icon folder "/w/icon", "icon/a.png" gives "/w/icon/a.png"; "img/a.png" fails the prefix
    // test, is reported and gives a null string.
    const QString prefix = QStringLiteral("icon/");
    const QString name = value.mid(prefix.size());
    if (value.startsWith(prefix) && isSafeFileName(name))
        return m_iconFolder + QLatin1Char('/') + name;
    reportLine(QStringLiteral("Error: Picture path refused: ") + value);
    return QString();
}

void AskelMenuReader::applyPictures(const QDomElement& element, QTreeWidgetItem* entry)
{
    // Stays null when the attribute is missing or refused, so the Icon column is cleared and the
    // label keeps the picture it had.
    QString icon;
    if (element.hasAttribute(QStringLiteral("icon"))) {
        icon = picturePath(element.attribute(QStringLiteral("icon")));
        if (!icon.isNull())
            entry->setIcon(AskelColumn::Label, LazyIconEngine::judged(icon));
    }
    entry->setText(AskelColumn::Icon, icon);
    QString dynamicIcon;
    // The dynamic icon is only stored as a path; nothing shows it here.
    if (element.hasAttribute(QStringLiteral("dynamic-icon")))
        dynamicIcon = picturePath(element.attribute(QStringLiteral("dynamic-icon")));
    entry->setText(AskelColumn::DynamicIcon, dynamicIcon);
}

void AskelMenuReader::fillItem(const QDomElement& element, QTreeWidgetItem* entry)
{
    entry->setCheckState(AskelColumn::Label, Qt::Checked);
    applyPictures(element, entry);
    entry->setText(AskelColumn::DisplayName, element.attribute(QStringLiteral("display-name")));
    // Empty when the file has no hide attribute.
    entry->setText(AskelColumn::Hide, element.attribute(QStringLiteral("hide")));
    entry->setText(AskelColumn::Kind, kItem);
}

void AskelMenuReader::fillLink(const QDomElement& element, QTreeWidgetItem* entry)
{
    // The display-name is also the key findLink uses, so filling renames the link for the indexes.
    const QString name = element.attribute(QStringLiteral("display-name"));
    entry->setCheckState(AskelColumn::Label, Qt::Checked);
    entry->setText(AskelColumn::Label, name);
    entry->setText(AskelColumn::FuncName, name);
    applyPictures(element, entry);
    entry->setText(AskelColumn::DisplayName, name);
    entry->setText(AskelColumn::Type, element.attribute(QStringLiteral("type")));
    entry->setText(AskelColumn::Kind, kLink);
    // Cleared when the file gives no link-url.
    entry->setText(AskelColumn::LinkUrl, firstChildText(element));
}

void AskelMenuReader::fillSubmenu(const QDomElement& element, QTreeWidgetItem* entry)
{
    entry->setCheckState(AskelColumn::Label, Qt::Checked);
    // The label is left as it is; only the func-name column takes the file's value.
    entry->setText(AskelColumn::FuncName, element.attribute(QStringLiteral("func-name")));
    applyPictures(element, entry);
    entry->setText(AskelColumn::DisplayName, element.attribute(QStringLiteral("display-name")));
    entry->setText(AskelColumn::Kind, kSubmenu);
}

void AskelMenuReader::updateItem(const QDomElement& element, QTreeWidgetItem* entry)
{
    fillItem(element, entry);
    // Filed after the fill, so the indexes see the values the file gave.
    fileEntry(entry);
}

void AskelMenuReader::updateLink(const QDomElement& element, QTreeWidgetItem* entry)
{
    fillLink(element, entry);
    fileEntry(entry);
}

void AskelMenuReader::updateSubmenu(const QDomElement& element, QTreeWidgetItem* entry)
{
    fillSubmenu(element, entry);
    fileEntry(entry);
    // The submenu is filed before its children are made below it.
    updateSubmenuEntries(element, entry);
}

void AskelMenuReader::updateSubmenuEntries(const QDomElement& element, QTreeWidgetItem* entry)
{
    // The file's entries of this submenu are made again at its end, in file
    // order; the built-in entry each stands for leaves its default place.
    // Never this submenu or one above it: they are being filled.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Elements of other tags are skipped.
        const QString tag = child.tagName();
        if (tag != kItem && tag != kLink && tag != kSubmenu)
            continue;
        if (tag != kLink) {
            // Links delete nothing, so a link of the same name elsewhere stays.
            QTreeWidgetItem* found = findEntry(funcKey(child));
            if (found && found != entry && !MenuRow::isInside(entry, found))
                deleteEntry(found);
        }
        // Filled before it joins the tree: a file of thousands of entries
        // would otherwise have the tree hear of every value of each.
        QTreeWidgetItem* made = createItem(child, nullptr, false);
        if (tag == kItem)
            fillItem(child, made);
        else if (tag == kLink)
            fillLink(child, made);
        else
            fillSubmenu(child, made);
        // Added to the tree before the order and the indexes are told, the same sequence
        // placeEntry and moveToFront keep.
        entry->addChild(made);
        m_order.placed(made);
        fileEntry(made);
        if (tag == kSubmenu)
            updateSubmenuEntries(child, made);
    }
}
