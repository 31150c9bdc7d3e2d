/*
 * Writes the checked entries of an Askel menu tree as a menu document. When pictures are shipped,
 * writeFile first checks every written entry's icon and dynamic icon through
 * ChosenPicture::canShip, judging each path once, and any refusal stops the save. writeMenu resets
 * the icon names and the two count flags, writes the "menu" root and hands each top-level entry to
 * writeItem, which recurses into submenus. An unchecked entry is skipped with everything below it,
 * both here and in the picture check. writePicture ships a picture if it can, names it
 * "icon/<name>" and records the name.
 */
#include "AskelMenuWriter.h"

#include "AskelMenuColumn.h"
#include "CheckedXmlWrite.h"
#include "ChosenPicture.h"
#include "IconCopyStore.h"
#include "SafeName.h"
#include "SaveProblem.h"

#include <QTreeWidgetItem>
#include <QXmlStreamWriter>

namespace {

const QString kItem = QStringLiteral("item");
const QString kLink = QStringLiteral("link");
const QString kSubmenu = QStringLiteral("submenu");

// Entries of any kind other than these three are not written even when checked.
bool isWritten(const QTreeWidgetItem* entry)
{
    const QString kind = entry->text(AskelColumn::Kind);
    return entry->checkState(AskelColumn::Label) == Qt::Checked &&
           (kind == kItem || kind == kSubmenu || kind == kLink);
}

} // namespace

QString AskelMenuWriter::linkUrl(const QString& address)
{
    for (const char* scheme : {"http://", "https://", "ftp://"}) {
        if (address.contains(QLatin1String(scheme)))
            return address;
    }
    return QStringLiteral("http://") + address;
}

QList<RefusedPicture> AskelMenuWriter::refusedPictures(const QTreeWidgetItem* root) const
{
    // Maps a path to its judgement, so a picture several entries use is judged once; each of those
    // entries is still listed when it is refused.
    QHash<QString, bool> canShip;
    QList<RefusedPicture> refused;
    addRefused(root, &canShip, &refused);
    return refused;
}

void AskelMenuWriter::addRefused(const QTreeWidgetItem* holder, QHash<QString, bool>* canShip,
                                 QList<RefusedPicture>* refused) const
{
    for (int i = 0; i < holder->childCount(); ++i) {
        const QTreeWidgetItem* entry = holder->child(i);
        // An unchecked submenu is skipped with all it holds, as writeItem does.
        if (!isWritten(entry))
            continue;
        for (int column : {int(AskelColumn::Icon), int(AskelColumn::DynamicIcon)}) {
            const QString path = entry->text(column);
            // An empty path, or one whose file name fails isSafeFileName, is not judged.
            if (path.isEmpty() || !isSafeFileName(path.section(QLatin1Char('/'), -1)))
                continue;
            auto known = canShip->constFind(path);
            if (known == canShip->cend())
                known = canShip->insert(path, ChosenPicture::canShip(path));
            if (!*known)
                refused->append({entry->text(AskelColumn::Label), path});
        }
        if (entry->text(AskelColumn::Kind) == kSubmenu)
            addRefused(entry, canShip, refused);
    }
}

void AskelMenuWriter::writeMenu(QXmlStreamWriter& xml, const QTreeWidgetItem* root)
{
    m_iconNames.clear();
    m_manyInSubmenu = false;
    // Counts checked top-level entries of any kind: 11 sets the flag, 10 does not.
    int checked = 0;
    for (int i = 0; i < root->childCount(); ++i)
        checked += root->child(i)->checkState(AskelColumn::Label) == Qt::Checked ? 1 : 0;
    m_manyAtTopLevel = checked > kEntriesTheBoxCounts;
    xml.writeStartElement(QStringLiteral("menu"));
    for (int i = 0; i < root->childCount(); ++i)
        writeItem(xml, root->child(i));
    xml.writeEndElement();
}

bool AskelMenuWriter::writeFile(const QString& fileName, const QTreeWidgetItem* root)
{
    // The package would name pictures it lacks.
    if (m_icons) {
        const QList<RefusedPicture> refused = refusedPictures(root);
        if (!refused.isEmpty()) {
            SaveProblem::reportPictures(refused);
            return false;
        }
    }
    return writeXmlDocument(fileName, [this, root](QXmlStreamWriter& xml) { writeMenu(xml, root); });
}

QByteArray AskelMenuWriter::document(const QTreeWidgetItem* root)
{
    // Runs the same writeMenu, so the icon names and flags are reset as for a file, with no
    // picture check first.
    return xmlDocumentBytes([this, root](QXmlStreamWriter& xml) { writeMenu(xml, root); });
}

void AskelMenuWriter::writePicture(QXmlStreamWriter& xml, const char* attribute, const QString& path)
{
    if (path.isEmpty())
        return;
    // Not shipped (in memory, or the copy failed): named as it is.
    QString name = m_icons ? m_icons->ship(path) : QString();
    if (name.isNull())
        name = path.section(QLatin1Char('/'), -1);
    // A name that fails the check gets no attribute and is not recorded.
    if (!isSafeFileName(name))
        return;
    xml.writeAttribute(QLatin1String(attribute), QStringLiteral("icon/") + name);
    m_iconNames.insert(name);
}

void AskelMenuWriter::writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* entry)
{
    if (!isWritten(entry))
        return;
    const QString kind = entry->text(AskelColumn::Kind);
    xml.writeStartElement(kind);
    // Links carry no func-name.
    if (kind != kLink)
        xml.writeAttribute(QStringLiteral("func-name"), entry->text(AskelColumn::FuncName));
    writePicture(xml, "icon", entry->text(AskelColumn::Icon));
    writePicture(xml, "dynamic-icon", entry->text(AskelColumn::DynamicIcon));
    const struct
    {
        const char* name;
        int column;
    } attributes[] = {
        {"display-name", AskelColumn::DisplayName}, {"hide", AskelColumn::Hide}, {"type", AskelColumn::Type}};
    // Empty columns write no attribute; an entry with no hide value has no hide attribute.
    for (const auto& a : attributes) {
        if (!entry->text(a.column).isEmpty())
            xml.writeAttribute(QLatin1String(a.name), entry->text(a.column));
    }
    // The child elements come after every attribute, since QXmlStreamWriter takes attributes only
    // before an element's content.
    if (!entry->text(AskelColumn::ConfigFile).isEmpty())
        xml.writeTextElement(QStringLiteral("config-file"), entry->text(AskelColumn::ConfigFile));
    if (!entry->text(AskelColumn::LinkUrl).isEmpty())
        xml.writeTextElement(QStringLiteral("link-url"), linkUrl(entry->text(AskelColumn::LinkUrl)));
    if (kind == kSubmenu) {
        // Every entry it holds counts, checked or not.
        if (entry->childCount() > kEntriesTheBoxCounts)
            m_manyInSubmenu = true;
        for (int i = 0; i < entry->childCount(); ++i)
            writeItem(xml, entry->child(i));
    }
    xml.writeEndElement();
}
