#include "AskelMenuWriter.h"

#include "AskelMenuColumn.h"
#include "CheckedXmlWrite.h"
#include "IconCopyStore.h"
#include "SafeName.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>
#include <QXmlStreamWriter>

namespace {

bool isChecked(const QTreeWidgetItem* entry)
{
    return entry->checkState(AskelColumn::Label) == Qt::Checked;
}

void warnMoreThanTen(const char* text)
{
    const QString ok = QCoreApplication::translate("Askel_MenuWidget", "OK");
    UserPrompt::instance()->question(nullptr, QString(),
                                     QCoreApplication::translate("Askel_MenuWidget", text), QMessageBox::Ok,
                                     QMessageBox::Ok, {{QMessageBox::Ok, ok}}, QMessageBox::Information);
}

const char* const kTopLevelWarning = QT_TRANSLATE_NOOP(
    "Askel_MenuWidget", "More than ten top-level menu items, more items will not be loaded.");
const char* const kSubmenuWarning =
    QT_TRANSLATE_NOOP("Askel_MenuWidget", "More than ten submenu items, more items will not be loaded.");

} // namespace

QString AskelMenuWriter::linkUrl(const QString& address)
{
    for (const char* scheme : {"http://", "https://", "ftp://"}) {
        if (address.contains(QLatin1String(scheme)))
            return address;
    }
    return QStringLiteral("http://") + address;
}

bool AskelMenuWriter::writeFile(const QString& fileName, const QTreeWidgetItem* root)
{
    return writeXmlDocument(fileName, [this, root](QXmlStreamWriter& xml) {
        m_iconNames.clear();
        xml.writeStartElement(QStringLiteral("menu"));
        int checked = 0;
        for (int i = 0; i < root->childCount(); ++i)
            checked += isChecked(root->child(i)) ? 1 : 0;
        if (checked > 10)
            warnMoreThanTen(kTopLevelWarning);
        for (int i = 0; i < root->childCount(); ++i)
            writeItem(xml, root->child(i));
    });
}

void AskelMenuWriter::writePicture(QXmlStreamWriter& xml, const char* attribute, const QString& path)
{
    if (path.isEmpty())
        return;
    QString name = m_icons.ship(path);
    // A picture that could not be shipped keeps its name, so the entry reads
    // back as it was; the package then lacks the file.
    if (name.isNull())
        name = path.section(QLatin1Char('/'), -1);
    if (!isSafeFileName(name))
        return;
    xml.writeAttribute(QLatin1String(attribute), QStringLiteral("icon/") + name);
    if (!m_iconNames.contains(name))
        m_iconNames.append(name);
}

void AskelMenuWriter::writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* entry)
{
    const QString kind = entry->text(AskelColumn::Kind);
    const bool known =
        kind == QLatin1String("item") || kind == QLatin1String("submenu") || kind == QLatin1String("link");
    if (!isChecked(entry) || !known)
        return;
    xml.writeStartElement(kind);
    if (kind != QLatin1String("link"))
        xml.writeAttribute(QStringLiteral("func-name"), entry->text(AskelColumn::FuncName));
    writePicture(xml, "icon", entry->text(AskelColumn::Icon));
    writePicture(xml, "dynamic-icon", entry->text(AskelColumn::DynamicIcon));
    const struct
    {
        const char* name;
        int column;
    } attributes[] = {
        {"display-name", AskelColumn::DisplayName}, {"hide", AskelColumn::Hide}, {"type", AskelColumn::Type}};
    for (const auto& a : attributes) {
        if (!entry->text(a.column).isEmpty())
            xml.writeAttribute(QLatin1String(a.name), entry->text(a.column));
    }
    if (!entry->text(AskelColumn::ConfigFile).isEmpty())
        xml.writeTextElement(QStringLiteral("config-file"), entry->text(AskelColumn::ConfigFile));
    if (!entry->text(AskelColumn::LinkUrl).isEmpty())
        xml.writeTextElement(QStringLiteral("link-url"), linkUrl(entry->text(AskelColumn::LinkUrl)));
    if (kind == QLatin1String("submenu")) {
        if (entry->childCount() > 10)
            warnMoreThanTen(kSubmenuWarning);
        for (int i = 0; i < entry->childCount(); ++i)
            writeItem(xml, entry->child(i));
    }
    xml.writeEndElement();
}
