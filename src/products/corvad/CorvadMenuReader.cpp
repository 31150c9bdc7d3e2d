/*
 * Rebuilds the menu editor's tree from a menu document. read() checks the root, cuts off the
 * tree's signals, clears the tree and this reader's state, has Menu rebuild its catalogue, and
 * then walks the root's elements. Items and applets are matched to catalogue rows by func-name.
 * Links and folders reuse an untaken row of the same name where one fits, or are made anew, and a
 * folder's children are handled recursively inside it. Two MenuRowIndex lookups, m_used and the
 * per-folder link cache m_linksOf hold the state these steps share. Last, the top-level ticks
 * follow the names the document mentions, and the tree's signals and masks are restored.
 */
#include "CorvadMenuReader.h"

#include "LazyIconEngine.h"
#include "AppGlobals.h"
#include "AppTreeWidget.h"
#include "CorvadModule.h"
#include "Menu.h"
#include "MenuRow.h"
#include "OutsidePicture.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QSet>
#include <QTreeWidget>

namespace {

const QString kFuncName = QStringLiteral("func-name");
const QString kDisplayName = QStringLiteral("display-name");

// Entries can be dragged and ticked but take no drops; folders, below, take drops but are not
// drag-enabled.
constexpr Qt::ItemFlags kEntryFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kFolderFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// An attribute as a column value: none when the element lacks it.
QString attributeValue(const QDomElement& element, const QString& name)
{
    // A missing attribute gives a null string and one present but empty gives a non-null empty
    // string, so the two stay apart in the columns.
    if (!element.hasAttribute(name))
        return QString();
    const QString value = element.attribute(name);
    return value.isNull() ? QStringLiteral("") : value;
}

// Text children are found by position: the writer puts config-file and
// link-url first.
QString firstChildText(const QDomElement& element)
{
    // Empty when the element has no children or its first child is not an element, since a null
    // element's text is empty.
    return element.firstChild().toElement().text();
}

} // namespace

// Each index is keyed by the name its function returns: m_entries by the func-name of rows that
// are neither links nor folders, m_folders by the func-name of folders; every other row gets an
// empty name.
CorvadMenuReader::CorvadMenuReader(Menu& menu)
    : m_menu(menu), m_entries(menu.treeWidget->invisibleRootItem(),
                              [](const QTreeWidgetItem* row) {
                                  return MenuRow::kind(row) != MenuKind::Link && !MenuRow::isFolder(row)
                                             ? MenuRow::funcName(row)
                                             : QString();
                              }),
      m_folders(menu.treeWidget->invisibleRootItem(), [](const QTreeWidgetItem* row) {
          return MenuRow::isFolder(row) ? MenuRow::funcName(row) : QString();
      })
{
}

bool CorvadMenuReader::read(const QString& path)
{
    QDomDocument doc;
    // The document is read only when the file loads, so a failed load leaves the tree untouched.
    return loadXmlDocument(path, &doc) && read(doc);
}

bool CorvadMenuReader::read(const QDomDocument& doc)
{
    const QDomElement root = doc.documentElement();
    // Checked before anything is touched, so a document with another root returns false and leaves
    // the tree as it was.
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return false;
    }

    QTreeWidget* tree = m_menu.treeWidget;
    // The tree's signals are cut off for the rebuild and are restored at the end only when they
    // were on before.
    const bool wasConnected = m_menu.m_treeConnected;
    m_menu.disconnectTree();
    m_menu.m_reading = true;
    // Both point at rows that clear() is about to delete.
    m_menu.m_shown = nullptr;
    m_menu.contextItem = nullptr;
    tree->clear();
    // Nothing an earlier read of this reader saw is in the tree any more.
    m_entries.reset();
    m_folders.reset();
    m_used.clear();
    m_linksOf.clear();
    // Must follow clear() and the resets: the lookups below find only the rows the fresh catalogue
    // adds.
    m_menu.buildCatalogue();
    parseMenuElement(root);
    m_menu.m_reading = false;
    // Selected while the signals are still cut off; m_reading is already false.
    m_menu.selectItem(tree->topLevelItem(0));
    if (wasConnected)
        m_menu.connectTree();
    // The rules ran one level deep while cut off: the masks follow the ticks
    // the read left.
    m_menu.updateMasksFromTree();
    m_menu.saveFlag = true;
    m_menu.updateSelectAllState();
    return true;
}

void CorvadMenuReader::parseMenuElement(const QDomElement& root)
{
    QStringList names;
    // Each top-level element is handed on by its tag, and elements of other tags are not applied.
    // Every element still adds a name for the ticks below: links add their display-name, the rest
    // their func-name.
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        const QString tag = e.tagName();
        if (tag == MenuKind::Item || tag == MenuKind::Applet)
            parseTopLevelEntry(e);
        else if (tag == MenuKind::Link)
            parseLinkElement(e, nullptr);
        else if (tag == MenuKind::Submenu)
            parseSubmenuElement(e, nullptr);
        // A hidden settings entry is written to stay unticked.
        if (tag == MenuKind::Link)
            names << e.attribute(kDisplayName);
        else if (!(tag == MenuKind::Item && e.attribute(kFuncName) == QLatin1String("settings") &&
                   e.attribute(QStringLiteral("hide")) == QLatin1String("1")))
            names << e.attribute(kFuncName);
    }
    // Runs after the whole walk, so the links and entries pulled to the top are there to be ticked
    // or unticked.
    updateTopLevelCheckStates(names);
    m_menu.updateTreeWidgetSlot();
}

void CorvadMenuReader::pullToTop(QTreeWidgetItem* entry)
{
    m_menu.moveToTop(entry);
}

QTreeWidgetItem* CorvadMenuReader::findEntry(const QString& funcName)
{
    return m_entries.first(funcName);
}

QTreeWidgetItem* CorvadMenuReader::unusedFolder(const QString& funcName, const QTreeWidgetItem* folder)
{
    // Rejects folders another element already took, as well as folder itself and any row isInside
    // reports for it, so a submenu never lands inside itself.
    return m_folders.first(funcName, [this, folder](const QTreeWidgetItem* row) {
        return !m_used.contains(const_cast<QTreeWidgetItem*>(row)) &&
               !(folder && (row == folder || MenuRow::isInside(folder, row)));
    });
}

QTreeWidgetItem* CorvadMenuReader::parseTopLevelEntry(const QDomElement& element)
{
    // A func-name the catalogue lacks yields null, and the element is dropped.
    QTreeWidgetItem* entry = findEntry(element.attribute(kFuncName));
    if (!entry)
        return nullptr;
    // Also out of a catalogue folder: the user put it at the top.
    pullToTop(entry);
    applyEntry(entry, element, element.tagName() == MenuKind::Applet);
    return entry;
}

QTreeWidgetItem* CorvadMenuReader::parseFolderEntry(const QDomElement& element, QTreeWidgetItem* folder)
{
    const QString func = element.attribute(kFuncName);
    QTreeWidgetItem* existing = findEntry(func);
    if (!existing)
        return nullptr;
    // The old row leaves the shown slot and both indices before it is deleted, so none of them
    // keeps a pointer to it; the new row is filed under the same name.
    m_menu.forgetShown(existing);
    m_entries.withdraw(existing);
    m_folders.withdraw(existing);
    delete existing;
    m_menu.createTreeItem(element, folder);
    // Relies on createTreeItem appending the new row as folder's last child.
    QTreeWidgetItem* entry = folder->child(folder->childCount() - 1);
    m_entries.file(entry);
    const QString tag = element.tagName();
    // Other tags that carry a func-name get a row, but none of an entry's columns.
    if (tag == MenuKind::Item || tag == MenuKind::Applet)
        applyEntry(entry, element, tag == MenuKind::Applet);
    return entry;
}

void CorvadMenuReader::applyEntry(QTreeWidgetItem* entry, const QDomElement& element, bool applet)
{
    // Ticked first; a hidden settings entry is unticked again below.
    entry->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(entry, IconAnimationColumn, attributeValue(element, QStringLiteral("icon-animation")));
    MenuRow::setText(entry, DisplayNameColumn, attributeValue(element, kDisplayName));
    // Applets carry no quick-launch column.
    if (!applet)
        MenuRow::setText(entry, QuickLaunchColumn, attributeValue(element, QStringLiteral("quick-launch")));
    MenuRow::setText(entry, ArgColumn, attributeValue(element, QStringLiteral("arg")));

    const QString func = element.attribute(kFuncName);
    // Only the phonebook and settings applications carry a page file, which is read from the
    // element's first child element.
    if (!applet && (func == QLatin1String("phonebook") || func == QLatin1String("settings"))) {
        const bool phonebook = func == QLatin1String("phonebook");
        const QString file = firstChildText(element);
        if (!phonebook && element.attribute(QStringLiteral("hide")) == QLatin1String("1"))
            entry->setCheckState(LabelColumn, Qt::Unchecked);
        // Example: a phonebook element with no file clears the Contacts bit of Corvad::flagConfig;
        // with <config-file>contacts.xml</config-file>, both the column and
        // Corvad::phonebookConfigFile become contacts.xml.
        if (phonebook && file.isEmpty()) {
            Corvad::flagConfig &= static_cast<unsigned char>(~Corvad::Group::Contacts);
        } else if (!file.isEmpty() && !isSafeFileName(file)) {
            // The page would read and write there: only a bare name is taken.
            reportLine(QStringLiteral("Error: Not a plain file name, the page keeps its own file: ") + file);
        } else {
            // An empty file still sets the column to a non-null empty string and clears the global
            // file name.
            MenuRow::setText(entry, ConfigFileColumn, file.isNull() ? QStringLiteral("") : file);
            (phonebook ? Corvad::phonebookConfigFile : Corvad::settingsConfigFile) = file;
        }
    }
    // The kind column holds the tag the writer later uses for this row.
    MenuRow::setText(entry, KindColumn, element.tagName());
    applyIcon(entry, element, true);
}

QString CorvadMenuReader::iconPath(const QDomElement& element) const
{
    const QString icon = element.attribute(QStringLiteral("icon"));
    const QString prefix = QStringLiteral("icon/");
    // Example: "icon/star.png" is looked for as tmpDir + "/icon/star.png", while an icon without
    // the prefix gives an empty name.
    const QString name = icon.startsWith(prefix) ? icon.mid(prefix.size()) : QString();
    const QString path = tmpDir + QStringLiteral("/icon/") + name;
    // A symbolic link is refused even when it points at a regular file.
    if (isSafeFileName(name) && QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return path;
    reportLine(QStringLiteral("Error: Not a picture of the package, the entry keeps its own: ") + icon);
    return QString();
}

void CorvadMenuReader::applyIcon(QTreeWidgetItem* entry, const QDomElement& element, bool keepPicture)
{
    // The icon column is null when the element has no icon or its path was refused.
    const QString path = element.hasAttribute(QStringLiteral("icon")) ? iconPath(element) : QString();
    MenuRow::setText(entry, IconColumn, path);
    // Without a usable icon, entries and folders keep the picture they show; links lose theirs, so
    // a reused link shows nothing of an earlier one.
    if (!path.isNull())
        entry->setIcon(LabelColumn, LazyIconEngine::judged(path));
    else if (!keepPicture)
        entry->setIcon(LabelColumn, QIcon());
}

QTreeWidgetItem* CorvadMenuReader::unusedLink(QTreeWidgetItem* holder, const QString& name)
{
    // A holder's links are gathered on its first lookup in this read and then kept in m_linksOf.
    auto known = m_linksOf.find(holder);
    if (known == m_linksOf.end()) {
        // Links made by this read are taken at once, so the folder's links
        // as they stand now are all that can match.
        QHash<QString, QList<QTreeWidgetItem*>> byName;
        for (int i = 0; i < holder->childCount(); ++i) {
            QTreeWidgetItem* child = holder->child(i);
            if (MenuRow::kind(child) == MenuKind::Link)
                byName[child->text(LabelColumn).toCaseFolded()].append(child);
        }
        known = m_linksOf.insert(holder, byName);
    }
    // Example: a folder holds links "News" and "news". Two elements named "NEWS" take them in tree
    // order, and a third finds the list empty and gets null.
    QList<QTreeWidgetItem*>& candidates = (*known)[name.toCaseFolded()];
    // Candidates are consumed as they are handed out, so a link is never given twice; any link
    // already in m_used is skipped.
    while (!candidates.isEmpty()) {
        QTreeWidgetItem* link = candidates.takeFirst();
        if (!m_used.contains(link))
            return link;
    }
    return nullptr;
}

QTreeWidgetItem* CorvadMenuReader::parseLinkElement(const QDomElement& element, QTreeWidgetItem* folder)
{
    QTreeWidget* tree = m_menu.treeWidget;
    const QString name = element.attribute(kDisplayName);
    // Top-level links are looked for among the tree's top-level rows.
    QTreeWidgetItem* holder = folder ? folder : tree->invisibleRootItem();
    // Only a link of the same folder that no element took yet: two links of
    // one name stay two, and no application turns into a link.
    QTreeWidgetItem* entry = unusedLink(holder, name);
    const bool isNew = !entry;
    if (isNew) {
        entry = new QTreeWidgetItem;
        entry->setFlags(kEntryFlags);
    } else if (!folder) {
        pullToTop(entry);
    }
    // Marked as taken at once, so a later element of the same name finds another link or gets a
    // new one.
    m_used.insert(entry);
    entry->setCheckState(LabelColumn, Qt::Checked);
    // The display-name serves as label, func-name and display-name alike, which is how
    // updateTopLevelCheckStates matches links.
    const QString value = attributeValue(element, kDisplayName);
    entry->setText(LabelColumn, value);
    MenuRow::setText(entry, FuncNameColumn, value);
    MenuRow::setText(entry, DisplayNameColumn, value);
    MenuRow::setText(entry, IconAnimationColumn, attributeValue(element, QStringLiteral("icon-animation")));
    MenuRow::setText(entry, QuickLaunchColumn, attributeValue(element, QStringLiteral("quick-launch")));
    MenuRow::setText(entry, TypeColumn, attributeValue(element, QStringLiteral("type")));
    // The URL is the text of the first child element's first node; anything other than text or
    // CDATA leaves the column null.
    const QDomNode url = element.firstChild().toElement().firstChild();
    MenuRow::setText(entry, LinkUrlColumn, url.isCharacterData() ? url.nodeValue() : QString());
    MenuRow::setText(entry, KindColumn, element.tagName());
    applyIcon(entry, element, false);
    // Filled before it joins the tree, which then hears of it once: a file
    // of thousands of links would otherwise update it for every value.
    if (isNew && folder)
        folder->addChild(entry);
    else if (isNew)
        tree->insertTopLevelItem(0, entry);
    return entry;
}

QTreeWidgetItem* CorvadMenuReader::parseSubmenuElement(const QDomElement& element, QTreeWidgetItem* folder)
{
    QTreeWidget* tree = m_menu.treeWidget;
    const QString func = element.attribute(kFuncName);
    // Only a folder, and never the one being filled or one around it.
    QTreeWidgetItem* entry = unusedFolder(func, folder);
    const bool isNew = !entry;
    // A reused folder moves into the folder being filled, or to the top when there is none. A new
    // one is labelled by its display-name, or by its func-name when that is empty.
    if (entry && folder) {
        MenuRow::detach(entry);
        folder->addChild(entry);
    } else if (entry) {
        pullToTop(entry);
    } else {
        entry = new QTreeWidgetItem;
        const QString name = element.attribute(kDisplayName);
        entry->setText(LabelColumn, name.isEmpty() ? func : name);
    }
    m_used.insert(entry);
    entry->setCheckState(LabelColumn, Qt::Checked);
    MenuRow::setText(entry, FuncNameColumn, attributeValue(element, kFuncName));
    MenuRow::setText(entry, IconAnimationColumn, attributeValue(element, QStringLiteral("icon-animation")));
    MenuRow::setText(entry, DisplayNameColumn, attributeValue(element, kDisplayName));
    MenuRow::setText(entry, KindColumn, element.tagName());
    applyIcon(entry, element, true);
    // The flags are set every time, so a reused folder also takes drops and is no longer
    // drag-enabled.
    entry->setFlags(kFolderFlags);
    // Filled before it joins the tree, and there before its entries are
    // read: they must see which folders stand around it.
    if (isNew && folder)
        folder->addChild(entry);
    else if (isNew)
        tree->insertTopLevelItem(0, entry);

    // Holds the rows this element's children matched; children of a reused folder that none of
    // them named end unticked.
    QSet<QTreeWidgetItem*> named;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        const QDomElement child = n.toElement();
        const QString tag = child.tagName();
        QTreeWidgetItem* made = nullptr;
        // Child submenus get entry as their folder, so unusedFolder skips entry and the folders
        // around it. Any other element is handled only when it has a func-name.
        if (tag == MenuKind::Link)
            made = parseLinkElement(child, entry);
        else if (tag == MenuKind::Submenu)
            made = parseSubmenuElement(child, entry);
        else if (!child.attribute(kFuncName).isEmpty())
            made = parseFolderEntry(child, entry);
        // A child whose name the catalogue lacks returns null and adds nothing.
        if (made)
            named.insert(made);
    }
    // What the file leaves out of a folder was unticked when it was saved.
    for (int i = 0; i < entry->childCount(); ++i) {
        if (!named.contains(entry->child(i)))
            entry->child(i)->setCheckState(LabelColumn, Qt::Unchecked);
    }
    return entry;
}

void CorvadMenuReader::updateTopLevelCheckStates(const QStringList& names)
{
    QTreeWidget* tree = m_menu.treeWidget;
    // Looked up by hash: a file of thousands of links asks once per entry.
    const QSet<QString> named(names.cbegin(), names.cend());
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = tree->topLevelItem(i);
        const QString func = MenuRow::funcName(entry);
        // Rows without a func-name are left as they are.
        if (func.isEmpty())
            continue;
        entry->setCheckState(LabelColumn, named.contains(func) ? Qt::Checked : Qt::Unchecked);
        // Called directly, because the tree's signals are still cut off while the read runs.
        m_menu.treeItemChanged(entry, 0);
    }
}
