/*
 * Turns the menu tree into a menu document and keeps the working tree's icon folder in step with
 * it. write() first refuses to save while any written entry names a picture ChosenPicture will not
 * ship. It then writes through writeXmlDocument with a Writer that copies pictures into the icon
 * folder, and only on success deletes icon files that no row names. copyOf() builds the same
 * document in memory with nothing copied. The Writer reserves the names of pictures already in the
 * folder before writing, so a new picture with the same file name gets a numbered name instead of
 * replacing one.
 */
#include "CorvadMenuWriter.h"

#include "AppGlobals.h"
#include "CheckedXmlWrite.h"
#include "ChosenPicture.h"
#include "CorvadModule.h"
#include "IconCopyStore.h"
#include "MenuRow.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "XmlReport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTreeWidget>
#include <QXmlStreamWriter>

namespace {

QString iconFolder()
{
    return tmpDir + QStringLiteral("/icon");
}

bool isWritten(const QTreeWidgetItem* entry)
{
    // Unticked rows are left out, except settings, which is always written and then carries
    // hide="1", the form the reader turns back into an unticked entry.
    return entry->checkState(LabelColumn) != Qt::Unchecked || MenuRow::funcName(entry) == QLatin1String("settings");
}

bool sameFile(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a missing file, so a missing path never matches anything.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The written entries below holder whose picture cannot ship, each picture
// judged once.
void addRefused(const QTreeWidgetItem* holder, QHash<QString, bool>* canShip, QList<RefusedPicture>* refused)
{
    for (int i = 0; i < holder->childCount(); ++i) {
        const QTreeWidgetItem* entry = holder->child(i);
        // Rows left out of the document are not judged, and neither is anything below an unticked
        // folder.
        if (!isWritten(entry) || MenuRow::kind(entry).isEmpty())
            continue;
        const QString source = MenuRow::text(entry, IconColumn);
        // Pictures without a usable file name are not judged here; storeIcon then leaves their
        // icon attribute out.
        if (MenuRow::isSet(entry, IconColumn) && isSafeFileName(source.section(QLatin1Char('/'), -1))) {
            auto known = canShip->constFind(source);
            // Each distinct source is put to ChosenPicture only once, however many entries share
            // it.
            if (known == canShip->cend())
                known = canShip->insert(source, ChosenPicture::canShip(source));
            if (!*known)
                refused->append({entry->text(LabelColumn), source});
        }
        if (MenuRow::kind(entry) == MenuKind::Submenu)
            addRefused(entry, canShip, refused);
    }
}

class Writer
{
public:
    // ships: pictures are copied into the icon folder; otherwise only named.
    Writer(QXmlStreamWriter& xml, bool ships) : m_xml(xml), m_ships(ships) {}

    // Names in the icon folder that entries read from the package already
    // use: they keep them, whatever comes first in the tree.
    void reserve(const QTreeWidgetItem* holder)
    {
        for (int i = 0; i < holder->childCount(); ++i) {
            const QTreeWidgetItem* entry = holder->child(i);
            if (!isWritten(entry))
                continue;
            const QString source = MenuRow::text(entry, IconColumn);
            const QString name = source.section(QLatin1Char('/'), -1);
            // Only a picture that already lies in the icon folder under its own name is reserved.
            if (!source.isEmpty() && isSafeFileName(name) && sameFile(source, iconFolder() + QLatin1Char('/') + name))
                m_reserved.insert(name);
            if (MenuRow::isFolder(entry))
                reserve(entry);
        }
    }

    void writeItem(const QTreeWidgetItem* entry)
    {
        if (!isWritten(entry))
            return;
        const QString tag = MenuRow::kind(entry);
        // Rows without a kind are skipped together with any children.
        if (tag.isEmpty())
            return;
        m_xml.writeStartElement(tag);
        // Links are written by their display-name alone, with no func-name or hide.
        if (tag != MenuKind::Link) {
            m_xml.writeAttribute(QStringLiteral("func-name"), MenuRow::funcName(entry));
            if (entry->checkState(LabelColumn) == Qt::Unchecked)
                m_xml.writeAttribute(QStringLiteral("hide"), QStringLiteral("1"));
        }
        if (MenuRow::isSet(entry, IconColumn)) {
            const QString name = storeIcon(MenuRow::text(entry, IconColumn));
            // An icon that storeIcon cannot name is left out of the element.
            if (!name.isEmpty())
                m_xml.writeAttribute(QStringLiteral("icon"), QStringLiteral("icon/") + name);
        }
        const struct
        {
            const char* name;
            int column;
        } kAttributes[] = {{"icon-animation", IconAnimationColumn},
                           {"display-name", DisplayNameColumn},
                           {"quick-launch", QuickLaunchColumn},
                           {"arg", ArgColumn},
                           {"type", TypeColumn}};
        // Only the columns MenuRow::isSet reports are written, so absent attributes stay absent.
        for (const auto& a : kAttributes) {
            if (MenuRow::isSet(entry, a.column))
                m_xml.writeAttribute(QLatin1String(a.name), MenuRow::text(entry, a.column));
        }
        const QString configFile = MenuRow::text(entry, ConfigFileColumn);
        // The contacts file travels only while the contacts page is enabled.
        const bool contactsOff = MenuRow::funcName(entry) == QLatin1String("phonebook") &&
                                 !(Corvad::flagConfig & Corvad::Group::Contacts);
        // Example: a phonebook row with contacts.xml writes
        // <config-file>contacts.xml</config-file> only while the Contacts bit of
        // Corvad::flagConfig is set.
        if (!configFile.isEmpty() && !contactsOff)
            m_xml.writeTextElement(QStringLiteral("config-file"), configFile);
        if (MenuRow::isSet(entry, LinkUrlColumn)) {
            QString url = MenuRow::text(entry, LinkUrlColumn);
            static const char* const kSchemes[] = {"http://", "https://", "ftp://", "file://"};
            bool hasScheme = false;
            for (const char* scheme : kSchemes)
                hasScheme = hasScheme || url.contains(QLatin1String(scheme));
            if (!hasScheme)
                url.prepend(QStringLiteral("http://"));
            m_xml.writeTextElement(QStringLiteral("link-url"), url);
        }
        if (tag == MenuKind::Submenu) {
            // Children follow the folder's own config and link elements, in tree order.
            for (int i = 0; i < entry->childCount(); ++i)
                writeItem(entry->child(i));
        }
        m_xml.writeEndElement();
    }

    const QSet<QString>& claimed() const { return m_claimed; }

private:
    // The name under which source lies in the icon folder, copied there when
    // it is not already; empty when it has no usable file name.
    QString storeIcon(const QString& source)
    {
        QString name = source.section(QLatin1Char('/'), -1);
        if (!isSafeFileName(name))
            return QString();
        const QString folder = iconFolder();
        // A picture that already lies in the icon folder keeps its name and is not copied.
        if (sameFile(source, folder + QLatin1Char('/') + name)) {
            m_claimed.insert(name);
            return name;
        }
        // A name taken by an earlier picture of this write, or reserved for a package picture, is
        // replaced by a free one.
        if (m_claimed.contains(name) || m_reserved.contains(name))
            name = freeName(name);
        const QString target = folder + QLatin1Char('/') + name;
        const QFileInfo info(source);
        // Copying happens only when shipping, and only for a regular file or a Qt resource;
        // otherwise the name is still claimed and written.
        if (m_ships && (info.isFile() || source.startsWith(QLatin1String(":/")))) {
            QDir().mkpath(folder);
            // The picture may have changed since its last copy.
            if (QFileInfo::exists(target) && !sameFile(source, target))
                QFile::remove(target);
            // QFile::copy does not replace an existing target, which is why a differing one is
            // removed first.
            QFile::copy(source, target);
        }
        m_claimed.insert(name);
        return name;
    }

    QString freeName(const QString& name) const
    {
        const QFileInfo info(name);
        const QString base = info.completeBaseName();
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        for (int n = 2;; ++n) {
            // Example: star.png becomes star-2.png, then star-3.png; a.b.png becomes a.b-2.png,
            // and star becomes star-2.
            const QString candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
            if (!m_claimed.contains(candidate) && !m_reserved.contains(candidate))
                return candidate;
        }
    }

    QXmlStreamWriter& m_xml;
    const bool m_ships;
    QSet<QString> m_reserved;
    QSet<QString> m_claimed;
};

// Copies left behind by deleted entries or replaced pictures would fill the
// package's 5 MiB. An unticked entry, or an icon switched off, keeps its copy
// for when it comes back.
void removeUnnamedIcons(const QTreeWidget* tree, QSet<QString> named)
{
    // Every row counts, ticked or not, with both its current and its saved icon; named already
    // holds what this write claimed.
    for (const QTreeWidgetItem* entry : MenuRow::preorder(tree->invisibleRootItem())) {
        for (int column : {int(IconColumn), int(SavedIconColumn)}) {
            const QString name = IconCopyStore::nameInFolder(iconFolder(), MenuRow::text(entry, column));
            if (!name.isNull())
                named.insert(name);
        }
    }
    // Files named by none of them are removed from the folder.
    IconCopyStore::removeAllBut(iconFolder(), named);
}

// The document's root and entries; what the pictures became in *claimed.
void writeMenu(QXmlStreamWriter& xml, const QTreeWidget* tree, bool ships, QSet<QString>* claimed)
{
    xml.writeStartElement(QStringLiteral("menu"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2"));
    Writer writer(xml, ships);
    // Reserved before the first entry is written, so no earlier entry's copy takes a package
    // picture's name.
    writer.reserve(tree->invisibleRootItem());
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        writer.writeItem(tree->topLevelItem(i));
    xml.writeEndElement();
    *claimed = writer.claimed();
}

} // namespace

bool CorvadMenuWriter::write(const QTreeWidget* tree, const QString& path)
{
    // The package would name pictures it lacks.
    const QList<RefusedPicture> refused = refusedPictures(tree);
    // Checked before anything is written, so a refusal leaves the document and the icon folder
    // untouched.
    if (!refused.isEmpty()) {
        SaveProblem::reportPictures(refused);
        return false;
    }
    QSet<QString> claimed;
    const bool ok = writeXmlDocument(
        path, [tree, &claimed](QXmlStreamWriter& xml) { writeMenu(xml, tree, true, &claimed); });
    // Stale copies are removed only after a successful write; a failed write leaves the folder as
    // it was.
    if (ok)
        removeUnnamedIcons(tree, claimed);
    return ok;
}

QList<RefusedPicture> CorvadMenuWriter::refusedPictures(const QTreeWidget* tree)
{
    QHash<QString, bool> canShip;
    QList<RefusedPicture> refused;
    addRefused(tree->invisibleRootItem(), &canShip, &refused);
    return refused;
}

QByteArray CorvadMenuWriter::copyOf(const QTreeWidget* tree)
{
    QSet<QString> claimed;
    // Nothing is copied or removed, and the claimed names are discarded.
    return xmlDocumentBytes(
        [tree, &claimed](QXmlStreamWriter& xml) { writeMenu(xml, tree, false, &claimed); });
}
