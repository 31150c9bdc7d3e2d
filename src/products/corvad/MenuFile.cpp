/*
 * Loads and saves the menu tree. Package files go through CorvadMenuReader and CorvadMenuWriter,
 * while the built-in catalogue resource is parsed here into one row per element. createTreeItem
 * fills each row's columns through MenuRow and then runs treeItemChanged on it, so the masks and
 * parent ticks keep up as rows appear. saveFlag is set only by a successful write and is cleared
 * by a reset or any row change.
 */
#include "Menu.h"

#include "AppTreeWidget.h"
#include "CorvadMenuNames.h"
#include "CorvadMenuReader.h"
#include "CorvadMenuWriter.h"
#include "CorvadModule.h"
#include "LazyIconEngine.h"
#include "MenuRow.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QIcon>

namespace {

const QString kCatalogue = QStringLiteral(":/menuAll.xml");

// Typed text is a value even when empty; only a switched-off property has none.
QString edited(const QString& text)
{
    // Maps null to an empty non-null string, so a value that was given stays distinct from
    // QString(), which marks an absent one.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// ---- files -----------------------------------------------------------------

bool Menu::writeMenuFile(const QString& path)
{
    if (!CorvadMenuWriter::write(treeWidget, path))
        return false;
    saveFlag = true;
    return true;
}

bool Menu::readMenuFile(const QString& path)
{
    if (path == kCatalogue) {
        // Returns true even when the resource fails to load or has the wrong root; in those cases
        // buildCatalogue returns early and adds nothing to the tree.
        buildCatalogue();
        return true;
    }
    CorvadMenuReader reader(*this);
    if (!reader.read(path))
        return false;
    // Told once the package is open: the icons are not shown, and each
    // would stop the next save.
    RefusedPicturesAtOpen::note(CorvadMenuWriter::refusedPictures(treeWidget));
    return true;
}

bool Menu::rereadOwnCopy()
{
    QDomDocument doc;
    XmlParseError error;
    // Round-trips the tree through the writer's serialised copy; a parse failure reports its
    // position and returns before anything is read back.
    if (!parseXmlDocument(CorvadMenuWriter::copyOf(treeWidget), &doc, &error)) {
        reportParseError(error.line, error.column, error.message);
        return false;
    }
    return CorvadMenuReader(*this).read(doc);
}

void Menu::buildCatalogue()
{
    QDomDocument doc;
    if (!loadXmlDocument(kCatalogue, &doc))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return;
    }
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            createTreeItem(n.toElement(), treeWidget->invisibleRootItem());
    }
}

void Menu::resetToCatalogue()
{
    const bool wasConnected = m_treeConnected;
    disconnectTree();
    // Both point at rows that clear() deletes, so they are reset first to leave nothing pointing
    // at freed items.
    m_shown = nullptr;
    contextItem = nullptr;
    treeWidget->clear();
    buildCatalogue();
    selectItem(treeWidget->topLevelItem(0));
    if (wasConnected)
        connectTree();
    // The masks are rebuilt from the ticks, so bits of rows that no longer exist are dropped.
    updateMasksFromTree();
    updateSelectAllState();
    // The tree no longer shows what the working tree's menu.xml holds.
    saveFlag = false;
}

// ---- catalogue -------------------------------------------------------------

void Menu::createTreeItem(const QDomElement& element, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem;
    // The row is attached first so that parent() below sees where it sits; under the invisible
    // root parent() returns null, which marks a top-level row.
    parent->addChild(item);
    item->setCheckState(LabelColumn, Qt::Checked);
    const QString tag = element.tagName();
    MenuRow::setText(item, KindColumn, tag);
    // Children are built, to any depth, before this row gets its label.
    if (tag == MenuKind::Submenu) {
        for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isElement())
                createTreeItem(n.toElement(), item);
        }
    } else {
        item->setFlags(kEntryFlags);
    }

    if (tag == MenuKind::Link) {
        const QString name = element.attribute(QStringLiteral("display-name"));
        item->setText(LabelColumn, name);
        MenuRow::setText(item, DisplayNameColumn, name);
        MenuRow::setText(item, LinkUrlColumn, element.firstChildElement().text());
        MenuRow::setText(item, FuncNameColumn, name);
        // The display name picks the bundled picture, e.g. "News" loads ":/menuicon/News.png".
        item->setIcon(LabelColumn, LazyIconEngine::icon(QStringLiteral(":/menuicon/") + name + QStringLiteral(".png")));
        MenuRow::setText(item, IconColumn, element.attribute(QStringLiteral("icon")));
        treeItemChanged(item, 0);
        return;
    }

    const QString func = element.attribute(QStringLiteral("func-name"));
    item->setText(LabelColumn, CorvadMenuNames::text(func));
    const bool topLevel = !item->parent();
    // Each matching top-level row moves to index 0 as it is built, so they end reversed: settings,
    // phonebook, callhistory in the catalogue end as callhistory, phonebook, settings.
    if (topLevel && (func == QLatin1String("callhistory") || func == QLatin1String("phonebook") ||
                     func == QLatin1String("settings"))) {
        treeWidget->takeTopLevelItem(treeWidget->indexOfTopLevelItem(item));
        treeWidget->insertTopLevelItem(0, item);
    }
    if (func == QLatin1String("phonebook")) {
        MenuRow::setText(item, ConfigFileColumn,
                         Corvad::phonebookConfigFile.isEmpty() ? QStringLiteral("phonebook_config.xml")
                                                               : Corvad::phonebookConfigFile);
    } else if (func == QLatin1String("settings")) {
        MenuRow::setText(item, ConfigFileColumn,
                         Corvad::settingsConfigFile.isEmpty() ? QStringLiteral("settings_config.xml")
                                                              : Corvad::settingsConfigFile);
    } else if (func == QLatin1String("tarvel_app")) {
        const QString arg = QStringLiteral("arg");
        // An absent arg leaves a null column; a present one gives non-null text, even when empty.
        MenuRow::setText(item, ArgColumn,
                         element.hasAttribute(arg) ? edited(element.attribute(arg)) : QString());
    }
    MenuRow::setText(item, FuncNameColumn, func);
    // tarvel_app borrows the settings picture.
    const QString icon = func == QLatin1String("tarvel_app") ? QStringLiteral("settings") : func;
    item->setIcon(LabelColumn, LazyIconEngine::icon(QStringLiteral(":/menuicon/") + icon + QStringLiteral(".png")));
    treeItemChanged(item, 0);
}
