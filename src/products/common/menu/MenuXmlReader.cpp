/*
 * Builds a launcher menu tree in two passes. readCatalogue turns the product's catalogue into
 * checked rows. readEntries then applies a package's menu file to those rows: it finds built-in
 * items and applets by func-name and catalogue links by display name, and adds new rows for
 * folders, imported and market applications. readEntries records the catalogue's places before it
 * changes anything, so readCatalogue must run first. keepFileOrder finally puts the rows the file
 * names in the file's order. Hide values read from the file are kept for restoreFileStates. The
 * optional Hooks hear of each filled row, each third-party application and each element that is
 * not an entry.
 */
#include "MenuXmlReader.h"

#include "AppGlobals.h"
#include "LazyIconEngine.h"
#include "Log.h"
#include "MenuRow.h"
#include "OutsidePicture.h"
#include "PageFileName.h"
#include "ProductMenuData.h"
#include "SafeName.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QIcon>
#include <QTreeWidgetItem>

#include <algorithm>
#include <climits>

namespace {

// Leaf entries lack ItemIsDropEnabled, so a drop onto one in the tree lands above or below it.
// Submenu rows keep QTreeWidgetItem's default flags, which do accept drops.
const Qt::ItemFlags kEntryFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// An absent attribute stays not set (a null string); a present one is kept as
// written, an empty value included.
QString attr(const QDomElement& e, const char* name)
{
    const QString n = QLatin1String(name);
    if (!e.hasAttribute(n))
        return QString();
    const QString v = e.attribute(n);
    // The guard keeps a present attribute from ever coming back null, so callers can tell absent
    // from present by isNull() alone.
    return v.isNull() ? QStringLiteral("") : v;
}

// The character data of the first child node of the first child element;
// not set when there is no child element.
QString firstChildText(const QDomElement& e)
{
    const QDomElement child = e.firstChildElement();
    if (child.isNull())
        return QString();
    // For <link><u>abc</u></link> this gives "abc". A child element with no content gives an empty
    // string, not a null one.
    const QString v = child.firstChild().nodeValue();
    return v.isNull() ? QStringLiteral("") : v;
}

} // namespace

namespace {
MenuRowIndex::NameOf funcNameOfKind(const QString& kind)
{
    // Rows of any other kind give a null name. The reader builds one such function for items and
    // one for applets.
    return [kind](const QTreeWidgetItem* row) {
        return MenuRow::kind(row) == kind ? MenuRow::funcName(row) : QString();
    };
}
} // namespace

MenuXmlReader::MenuXmlReader(const ProductMenuData& data, QTreeWidgetItem* root, Hooks* hooks)
    : m_data(data), m_names(data), m_root(root), m_hooks(hooks),
      m_items(root, funcNameOfKind(MenuKind::Item)), m_applets(root, funcNameOfKind(MenuKind::Applet))
{
}

bool MenuXmlReader::load(const QString& fileName, QDomDocument* doc)
{
    if (!loadXmlDocument(fileName, doc))
        return false;
    // A well-formed file whose root is not <menu> is refused and reported as such.
    if (doc->documentElement().tagName() != QLatin1String("menu")) {
        reportNotA(QStringLiteral("menu"));
        return false;
    }
    return true;
}

// The attribute is a path relative to tmpDir. Each '/'-separated part must pass isSafeFileName, so
// "icon/a.png" becomes tmpDir/icon/a.png. An empty or refused attribute gives a null string.
QString MenuXmlReader::iconPath(const QString& attribute)
{
    if (attribute.isEmpty())
        return QString();
    const QStringList parts = attribute.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (!isSafeFileName(part))
            return QString();
    }
    const QString path = tmpDir + QLatin1Char('/') + attribute;
    // A link inside the working tree may still point out of it.
    if (!isInsideFolder(path, tmpDir))
        return QString();
    return path;
}

void MenuXmlReader::readCatalogue(const QDomElement& root)
{
    // Each top-level catalogue element becomes a row under the root in catalogue order;
    // addCatalogueItem recurses into submenus.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        addCatalogueItem(e, m_root);
}

void MenuXmlReader::readEntries(const QDomElement& root)
{
    // Places are taken before any file entry moves a row. keepFileOrder later sorts the rows the
    // file does not name by these indexes.
    for (QTreeWidgetItem* row : MenuRow::preorder(m_root)) {
        QTreeWidgetItem* holder = row->parent() ? row->parent() : m_root;
        m_cataloguePlaces.insert(row, holder->indexOfChild(row));
    }
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const bool entry = name == MenuKind::Item || name == MenuKind::Applet || name == MenuKind::Link ||
                           name == MenuKind::Submenu || name == MenuKind::ThirdApp ||
                           name == MenuKind::MarketApp;
        // Elements that are not entries, for instance settings of the package, go to the hooks
        // untouched.
        if (entry)
            dispatch(e, nullptr);
        else if (m_hooks)
            m_hooks->otherElementRead(e);
    }
    keepFileOrder();
}

void MenuXmlReader::named(QTreeWidgetItem* row)
{
    // A row named twice moves to the end of m_named, so its last mention in the file decides its
    // order. m_namedSet keeps the membership test quick.
    if (m_namedSet.contains(row))
        m_named.removeOne(row);
    else
        m_namedSet.insert(row);
    m_named.append(row);
}

void MenuXmlReader::keepFileOrder()
{
    QList<QTreeWidgetItem*> holders;
    // Per holder: the named rows in the file's order, then the others in
    // their catalogue order, as a package's own entries always stood.
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> order;
    // Rows are grouped under the holder they have now, after readSubmenu may have moved them.
    // Holders with no named row are left alone.
    for (QTreeWidgetItem* row : qAsConst(m_named)) {
        QTreeWidgetItem* holder = row->parent() ? row->parent() : m_root;
        if (!order.contains(holder))
            holders.append(holder);
        order[holder].append(row);
    }
    for (QTreeWidgetItem* holder : qAsConst(holders)) {
        // Example: the children [A,B,C,D] sit at catalogue places 0 to 3, and the file named D
        // then B. rows becomes [D,B], others becomes [A,C], and the result is [D,B,A,C]. A row
        // with no recorded place sorts last, and the stable sort keeps such rows in their present
        // order.
        QList<QTreeWidgetItem*> rows = order.value(holder);
        QList<QTreeWidgetItem*> others;
        for (int i = 0; i < holder->childCount(); ++i) {
            if (!m_namedSet.contains(holder->child(i)))
                others.append(holder->child(i));
        }
        std::stable_sort(others.begin(), others.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return m_cataloguePlaces.value(a, INT_MAX) < m_cataloguePlaces.value(b, INT_MAX);
        });
        rows += others;
        // Moves only the rows out of place, each to its final index.
        for (int i = 0; i < rows.size(); ++i) {
            if (holder->child(i) == rows.at(i))
                continue;
            holder->insertChild(i, holder->takeChild(holder->indexOfChild(rows.at(i))));
        }
    }
}

void MenuXmlReader::restoreFileStates() const
{
    // Sets each row to the hide value the file gave it again, which undoes any check-state change
    // made to those rows since reading.
    for (auto it = m_fileStates.cbegin(); it != m_fileStates.cend(); ++it)
        MenuRow::setChecked(it.key(), it.value());
}

void MenuXmlReader::dispatch(const QDomElement& e, QTreeWidgetItem* folder)
{
    const QString name = e.tagName();
    // Items and applets ignore folder because they come from the catalogue; readSubmenu has
    // already moved them into the folder. Unknown tags are skipped.
    if (name == MenuKind::Item)
        readItem(e);
    else if (name == MenuKind::Applet)
        readApplet(e);
    else if (name == MenuKind::Link)
        readLink(e, folder);
    else if (name == MenuKind::Submenu)
        readSubmenu(e, folder);
    else if (name == MenuKind::ThirdApp)
        readThirdApp(e, folder);
    else if (name == MenuKind::MarketApp)
        readMarketApp(e, folder);
}

void MenuXmlReader::applied(QTreeWidgetItem* row)
{
    if (m_hooks)
        m_hooks->rowApplied(row);
}

void MenuXmlReader::addCatalogueItem(const QDomElement& e, QTreeWidgetItem* parent)
{
    // Filed again at the next look-up, with the rest of the catalogue.
    m_items.reset();
    m_applets.reset();
    auto* row = new QTreeWidgetItem;
    parent->addChild(row);
    // Every catalogue row starts shown (checked) until a file's hide attribute says otherwise.
    MenuRow::setChecked(row, true);
    const QString kind = e.tagName();
    MenuRow::setText(row, KindColumn, kind);
    const QString func = attr(e, "func-name");

    // Submenus recurse and keep the default flags; every other kind becomes a leaf entry.
    if (kind == MenuKind::Submenu) {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            addCatalogueItem(c, row);
    } else {
        row->setFlags(kEntryFlags);
    }

    const bool pinned = m_data.pinnedFuncNames.contains(func);
    // A pinned entry at the top level is moved to index 0. Later pinned rows therefore go above
    // earlier ones: catalogue [A pinned, B, C pinned] gives [C,A,B].
    auto pinToTop = [&] {
        if (pinned && parent == m_root) {
            m_root->takeChild(m_root->indexOfChild(row));
            m_root->insertChild(0, row);
        }
    };

    // A link's func-name is its display name, which findCatalogueLink later matches against. Its
    // picture is read from the link icon folder only when name plus ".png" is a safe file name.
    if (kind == MenuKind::Link) {
        const QString name = attr(e, "display-name");
        row->setText(LabelColumn, name);
        MenuRow::setText(row, DisplayNameColumn, name);
        MenuRow::setText(row, LinkUrlColumn, firstChildText(e));
        MenuRow::setText(row, FuncNameColumn, name);
        if (isSafeFileName(name + QStringLiteral(".png")))
            row->setIcon(LabelColumn, readOutsideIcon(m_data.linkIconFolder + name + QStringLiteral(".png")));
        MenuRow::setText(row, IconColumn, attr(e, "icon"));
        m_catalogueLinks.insert(row);
        m_catalogueLinksIndexed = false;
    } else if (kind == MenuKind::Applet) {
        readWidget(row, e, true);
        if (m_data.labelOf(func))
            row->setText(LabelColumn, m_names.displayNameOf(func));
        pinToTop();
        MenuRow::setText(row, FuncNameColumn, func);
        MenuRow::setText(row, PackageNameColumn, attr(e, "packageName"));
        MenuRow::setText(row, ClassNameColumn, attr(e, "className"));
        // Spaces in an applet's func-name become underscores in its picture name: "Sound Recorder"
        // uses iconPrefix + "Sound_Recorder.png". Items use the func-name as it is.
        QString picture = func;
        picture.replace(QLatin1Char(' '), QLatin1Char('_'));
        row->setIcon(LabelColumn, LazyIconEngine::icon(m_data.iconPrefix + picture + QStringLiteral(".png")));
    } else if (kind == MenuKind::Item) {
        row->setText(LabelColumn, m_names.displayNameOf(func));
        pinToTop();
        // The settings and contacts items carry the stored page file name, or the product default
        // when none is stored.
        if (func == m_data.settingsFuncName)
            MenuRow::setText(row, ConfigFileColumn,
                             configFileName(*m_data.settingsConfigFile, m_data.settingsDefaultFile));
        else if (func == m_data.contactsFuncName)
            MenuRow::setText(row, ConfigFileColumn,
                             configFileName(*m_data.phonebookConfigFile, m_data.contactsDefaultFile));
        MenuRow::setText(row, FuncNameColumn, func);
        MenuRow::setText(row, PackageNameColumn, attr(e, "packageName"));
        MenuRow::setText(row, ClassNameColumn, attr(e, "className"));
        row->setIcon(LabelColumn, LazyIconEngine::icon(m_data.iconPrefix + func + QStringLiteral(".png")));
        readWidget(row, e, true);
    }
    applied(row);
}

void MenuXmlReader::readWidget(QTreeWidgetItem* row, const QDomElement& e, bool provider) const
{
    if (!m_data.entriesCarryWidgets)
        return;
    // A file's element names what it has of the widget; the catalogue's
    // values stay where it names nothing.
    const struct
    {
        const char* name;
        int column;
        bool fromProvider;
    } kWidget[] = {{"applet-name", AppletNameColumn, false},
                   {"applet-packageName", AppletPackageColumn, true},
                   {"applet-className", AppletClassColumn, true},
                   {"applet-width", AppletWidthColumn, false},
                   {"applet-height", AppletHeightColumn, false}};
    // With provider true, the catalogue writes all five columns, and absent attributes become null
    // strings. With provider false, a file writes only applet-name, applet-width and
    // applet-height, and only those it has. applet-packageName in a file is therefore ignored even
    // when present.
    for (const auto& w : kWidget) {
        if ((provider || !w.fromProvider) && (provider || e.hasAttribute(QLatin1String(w.name))))
            MenuRow::setText(row, w.column, attr(e, w.name));
    }
}

QString MenuXmlReader::configFileName(const QString& stored, const QString& fallback) const
{
    // An empty stored name falls back to the default without being checked further.
    return stored.isEmpty() ? fallback : safeFileName(stored, fallback);
}

QTreeWidgetItem* MenuXmlReader::findBuiltIn(const QString& kind, const QString& funcName) const
{
    if (kind == MenuKind::Item)
        return m_items.first(funcName);
    if (kind == MenuKind::Applet)
        return m_applets.first(funcName);
    // Kinds other than item and applet are found by a walk of the tree.
    return MenuRow::findByKey(m_root, kind, funcName);
}

QTreeWidgetItem* MenuXmlReader::builtIn(const QString& funcName) const
{
    // An item wins over an applet with the same func-name.
    QTreeWidgetItem* row = m_items.first(funcName);
    return row ? row : m_applets.first(funcName);
}

QTreeWidgetItem* MenuXmlReader::findCatalogueLink(const QString& displayName) const
{
    if (displayName.isEmpty())
        return nullptr;
    // The name index is built lazily in tree order after a catalogue link is added. Keys are
    // case-folded, so "Mail" in a file matches a catalogue link named "mail".
    if (!m_catalogueLinksIndexed) {
        m_catalogueLinksByName.clear();
        for (QTreeWidgetItem* row : MenuRow::preorder(m_root)) {
            if (m_catalogueLinks.contains(row))
                m_catalogueLinksByName[MenuRow::funcName(row).toCaseFolded()].append(row);
        }
        m_catalogueLinksIndexed = true;
    }
    auto found = m_catalogueLinksByName.find(displayName.toCaseFolded());
    if (found == m_catalogueLinksByName.end())
        return nullptr;
    QList<QTreeWidgetItem*>& rows = *found;
    // Links already claimed by a file entry are dropped from the front here. Two file links with
    // the same name therefore take successive catalogue links in tree order, and a third becomes a
    // new row.
    while (!rows.isEmpty() && !m_catalogueLinks.contains(rows.first()))
        rows.removeFirst();
    return rows.isEmpty() ? nullptr : rows.first();
}

QTreeWidgetItem* MenuXmlReader::newRow(QTreeWidgetItem* folder)
{
    auto* row = new QTreeWidgetItem;
    if (folder) {
        folder->addChild(row);
        return row;
    }
    // New top-level rows stand above the catalogue in the file's order, so
    // that opening and saving a package leaves its order on the phone alone.
    // The place of the last one is known; looked up only when something
    // moved it.
    int after = -1;
    if (m_lastTopRow) {
        // The first new row goes to index 0. Each later one goes right after the previous one, so
        // catalogue [X,Y] with new rows N1 and N2 gives [N1,N2,X,Y]. The cached index is trusted
        // only while the row still sits there; pinning or a row moved into a folder can shift it.
        after = m_lastTopPlace < m_root->childCount() && m_root->child(m_lastTopPlace) == m_lastTopRow
                    ? m_lastTopPlace
                    : m_root->indexOfChild(m_lastTopRow);
    }
    m_root->insertChild(after + 1, row);
    m_lastTopRow = row;
    m_lastTopPlace = after + 1;
    return row;
}

void MenuXmlReader::applyHide(QTreeWidgetItem* row, const QDomElement& e)
{
    const QString hide = e.attribute(QStringLiteral("hide"));
    // Only "0" or "1" count. An absent or other value leaves the row's check state as it is and
    // records nothing.
    if (hide != QLatin1String("0") && hide != QLatin1String("1"))
        return;
    const bool shown = hide == QLatin1String("0");
    MenuRow::setChecked(row, shown);
    m_fileStates.insert(row, shown);
}

void MenuXmlReader::settleNewEntry(QTreeWidgetItem* row) const
{
    // Only a row that applyHide left without any check state is hidden. A found catalogue link is
    // never passed here, since it is already checked.
    if (m_data.newEntriesWithoutHideHidden && !MenuRow::hasCheckState(row))
        MenuRow::setChecked(row, false);
}

void MenuXmlReader::applyIcon(QTreeWidgetItem* row, const QDomElement& e) const
{
    const QString path = iconPath(attr(e, "icon"));
    MenuRow::setText(row, IconColumn, path);
    // A present but refused icon attribute, an empty one included, is logged. Its IconColumn is
    // null either way.
    if (!path.isNull())
        row->setIcon(LabelColumn, LazyIconEngine::judged(path));
    else if (e.hasAttribute(QStringLiteral("icon")))
        qCWarning(lcProducts) << "icon outside the working tree ignored:" << e.attribute(QStringLiteral("icon"));
}

void MenuXmlReader::readItem(const QDomElement& e)
{
    const QString func = attr(e, "func-name");
    QTreeWidgetItem* row = findBuiltIn(MenuKind::Item, func);
    // A file item the catalogue does not have is dropped with all its values.
    if (!row)
        return;
    named(row);
    applyHide(row, e);
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, DisplayNameColumn, attr(e, "display-name"));
    MenuRow::setText(row, QuickLaunchColumn, attr(e, "quick-launch"));
    MenuRow::setText(row, ArgColumn, attr(e, "arg"));
    MenuRow::setText(row, BootColumn, attr(e, "boot"));
    readWidget(row, e, false);

    const QString key = MenuRow::funcName(row);
    if (key == m_data.contactsFuncName) {
        // The entry names the file the contacts page writes: what the page
        // refuses, the entry does not keep either.
        const QString file = e.firstChildElement().text();
        // An empty contacts file name only sets m_contactsConfigEmpty, and the row keeps its
        // catalogue value. A non-empty name is passed through pageFileName and written both to the
        // row and to the shared phonebook setting.
        if (file.isEmpty()) {
            m_contactsConfigEmpty = true;
        } else {
            const QString accepted = pageFileName(file, m_data.contactsDefaultFile);
            MenuRow::setText(row, ConfigFileColumn, accepted);
            *m_data.phonebookConfigFile = accepted;
        }
    } else if (key == m_data.settingsFuncName) {
        // Unlike contacts, an empty settings file name replaces the catalogue value with an empty
        // string. A null result from pageFileName is stored as empty too.
        QString file = e.firstChildElement().text();
        if (!file.isEmpty())
            file = pageFileName(file, m_data.settingsDefaultFile);
        if (file.isNull())
            file = QStringLiteral("");
        MenuRow::setText(row, ConfigFileColumn, file);
        *m_data.settingsConfigFile = file;
    }
    MenuRow::setText(row, KindColumn, MenuKind::Item);
    applyIcon(row, e);
    applied(row);
}

void MenuXmlReader::readApplet(const QDomElement& e)
{
    // Applets follow readItem but have no quick-launch and no page file.
    QTreeWidgetItem* row = findBuiltIn(MenuKind::Applet, attr(e, "func-name"));
    if (!row)
        return;
    named(row);
    applyHide(row, e);
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, DisplayNameColumn, attr(e, "display-name"));
    MenuRow::setText(row, ArgColumn, attr(e, "arg"));
    MenuRow::setText(row, BootColumn, attr(e, "boot"));
    readWidget(row, e, false);
    MenuRow::setText(row, KindColumn, MenuKind::Applet);
    applyIcon(row, e);
    applied(row);
}

void MenuXmlReader::readLink(const QDomElement& e, QTreeWidgetItem* folder)
{
    const QString name = attr(e, "display-name");
    QTreeWidgetItem* row = findCatalogueLink(name);
    const bool added = !row;
    // A matched catalogue link is claimed, so the next link of that name cannot reuse it. It keeps
    // its current place, and folder applies only to a new row.
    if (row) {
        m_catalogueLinks.remove(row);
    } else {
        row = newRow(folder);
        row->setFlags(kEntryFlags);
    }
    named(row);
    applyHide(row, e);
    if (added)
        settleNewEntry(row);
    row->setText(LabelColumn, name);
    MenuRow::setText(row, FuncNameColumn, name);
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, DisplayNameColumn, name);
    MenuRow::setText(row, QuickLaunchColumn, attr(e, "quick-launch"));
    MenuRow::setText(row, TypeColumn, attr(e, "type"));
    MenuRow::setText(row, LinkUrlColumn, firstChildText(e));
    MenuRow::setText(row, KindColumn, MenuKind::Link);
    applyIcon(row, e);
    applied(row);
}

void MenuXmlReader::readSubmenu(const QDomElement& e, QTreeWidgetItem* folder)
{
    // Each file folder becomes a new row; catalogue submenus are never matched to it.
    QTreeWidgetItem* row = newRow(folder);
    row->setText(LabelColumn, attr(e, "display-name"));
    named(row);
    applyHide(row, e);
    MenuRow::setText(row, FuncNameColumn, attr(e, "func-name"));
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, DisplayNameColumn, attr(e, "display-name"));
    MenuRow::setText(row, KindColumn, MenuKind::Submenu);
    applyIcon(row, e);

    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // A built-in entry listed in a folder leaves its place and moves in,
        // with every value it has so far.
        const QString kind = c.tagName();
        QTreeWidgetItem* existing = nullptr;
        if (kind == MenuKind::Item || kind == MenuKind::Applet)
            existing = findBuiltIn(kind, attr(c, "func-name"));
        else if (kind == MenuKind::Link)
            existing = findCatalogueLink(attr(c, "display-name"));
        // Moving the existing row first makes the folder's children follow the file's order.
        // dispatch then fills in its values, and other kinds are created inside the folder by
        // newRow.
        if (existing) {
            MenuRow::detach(existing);
            row->addChild(existing);
        }
        dispatch(c, row);
    }
}

void MenuXmlReader::readThirdApp(const QDomElement& e, QTreeWidgetItem* folder)
{
    QTreeWidgetItem* row = newRow(folder);
    row->setFlags(kEntryFlags);
    named(row);
    applyHide(row, e);
    settleNewEntry(row);
    const QString name = attr(e, "display-name");
    row->setText(LabelColumn, name);
    MenuRow::setText(row, DisplayNameColumn, name);
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, QuickLaunchColumn, attr(e, "quick-launch"));
    MenuRow::setText(row, ArgColumn, attr(e, "arg"));
    MenuRow::setText(row, BootColumn, attr(e, "boot"));
    readWidget(row, e, false);
    MenuRow::setText(row, KindColumn, MenuKind::ThirdApp);
    const QString apk = attr(e, "func-name");
    MenuRow::setText(row, FuncNameColumn, apk);
    // The APK file name ends up in paths of the working tree's apk folders.
    if (isSafeFileName(apk) && isSafeFileName(apk + QStringLiteral(".apk")))
        MenuRow::setText(row, ApkNameColumn, apk);
    else if (!apk.isEmpty())
        qCWarning(lcProducts) << "APK name refused:" << apk;
    if (m_data.thirdAppCarriesPackage) {
        MenuRow::setText(row, PackageNameColumn, attr(e, "packageName"));
        MenuRow::setText(row, ClassNameColumn, attr(e, "className"));
    }
    applyIcon(row, e);
    // The hook hears of the application before rowApplied, with every column already filled.
    if (m_hooks)
        m_hooks->thirdAppRead(row);
    applied(row);
}

void MenuXmlReader::readMarketApp(const QDomElement& e, QTreeWidgetItem* folder)
{
    // A market application is never matched to a catalogue row; like a link, it takes its display
    // name as its func-name.
    QTreeWidgetItem* row = newRow(folder);
    row->setFlags(kEntryFlags);
    named(row);
    applyHide(row, e);
    settleNewEntry(row);
    const QString name = attr(e, "display-name");
    row->setText(LabelColumn, name);
    MenuRow::setText(row, FuncNameColumn, name);
    MenuRow::setText(row, DisplayNameColumn, name);
    MenuRow::setText(row, IconAnimationColumn, attr(e, "icon-animation"));
    MenuRow::setText(row, QuickLaunchColumn, attr(e, "quick-launch"));
    MenuRow::setText(row, TypeColumn, attr(e, "type"));
    MenuRow::setText(row, LinkUrlColumn, firstChildText(e));
    MenuRow::setText(row, KindColumn, MenuKind::MarketApp);
    applyIcon(row, e);
    applied(row);
}
