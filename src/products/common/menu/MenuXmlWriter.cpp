/*
 * Serializes the rows below a root into menu.xml with QXmlStreamWriter, recursing from writeItem
 * through writeRowBody into folder rows and copying each row's icon into the icon folder along the
 * way. writeFile first walks the same rows through addRefused to reject every picture that cannot
 * ship before anything is copied. It then writes into a QSaveFile and cancels the file when a copy
 * failed during the write. The per-write records (APKs, icons in use, copies, refusals) are
 * cleared at each write, while the canShip verdicts last for the writer's life.
 */
#include "MenuXmlWriter.h"

#include "ChosenPicture.h"
#include "FolderOps.h"
#include "IconCopyStore.h"
#include "MenuRow.h"
#include "ProductMenuData.h"
#include "SafeName.h"
#include "SaveProblem.h"
#include "XmlReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTreeWidgetItem>
#include <QXmlStreamWriter>

namespace {
// A row without a check state counts as hidden.
QString hideValue(const QTreeWidgetItem* row)
{
    // Any state other than Unchecked, partially checked included, writes hide="0"; a row that
    // MenuRow::hasCheckState rejects writes "1" whatever its state.
    const bool shown = MenuRow::hasCheckState(row) && row->checkState(LabelColumn) != Qt::Unchecked;
    return shown ? QStringLiteral("0") : QStringLiteral("1");
}
} // namespace

MenuXmlWriter::MenuXmlWriter(const ProductMenuData& data, unsigned char flags) : m_data(data), m_flags(flags) {}

bool MenuXmlWriter::write(QIODevice* device, const QTreeWidgetItem* root)
{
    // Clearing these lets one writer write again with fresh records; m_canShip is kept, so each
    // picture is judged once per writer.
    m_apkInUse.clear();
    m_iconInUse.clear();
    m_iconCopied.clear();
    m_shipped.clear();
    m_refused.clear();
    m_refusedRows.clear();
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("menu"));
    xml.writeAttribute(QStringLiteral("version"), m_data.menuVersion);
    // Only the root's direct children are walked here; folder contents are reached through the
    // recursion in writeRowBody.
    for (int i = 0; i < root->childCount(); ++i)
        writeItem(xml, root->child(i));
    // The product's closing elements come after every entry, and writeEndDocument then closes the
    // still open menu element.
    if (m_closing)
        m_closing(xml);
    xml.writeEndDocument();
    return !xml.hasError();
}

bool MenuXmlWriter::writeFile(const QString& fileName, const QTreeWidgetItem* root)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    // Every refused picture at once, before anything is copied.
    QList<RefusedPicture> refused = m_iconFolder.isEmpty() ? QList<RefusedPicture>() : refusedPictures(root);
    // The && skips write entirely when a picture was refused, so no icon gets copied and written
    // stays false.
    const bool written = refused.isEmpty() && write(&file, root);
    if (refused.isEmpty())
        refused = m_refused; // pictures whose copy failed
    // Either list aborts the save: cancelWriting discards the temporary file before the refusals
    // are reported.
    if (!refused.isEmpty()) {
        file.cancelWriting();
        SaveProblem::reportPictures(refused);
        return false;
    }
    // A stream error and a failed commit both report with the save file's error string.
    if (!written || !file.commit()) {
        reportCannotWrite(fileName, file.errorString());
        return false;
    }
    return true;
}

void MenuXmlWriter::writeOptional(QXmlStreamWriter& xml, const QTreeWidgetItem* row, const char* name, int column)
{
    if (MenuRow::isSet(row, column))
        xml.writeAttribute(QLatin1String(name), MenuRow::text(row, column));
}

QString MenuXmlWriter::shipIcon(const QString& path, const QString& name)
{
    QDir().mkpath(m_iconFolder);
    // Another picture may already carry the name: an entry's old icon, or
    // another entry's. The chosen picture then ships under a free name.
    for (int n = 1;; ++n) {
        const QString candidate = IconCopyStore::variantName(name, n);
        const QString target = m_iconFolder + QLatin1Char('/') + candidate;
        // A free candidate (no file and no dangling symlink) gets a fresh copy, recorded in
        // m_iconCopied; a failed copy returns null, which writeIcon turns into a refusal.
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink()) {
            if (!QFile::copy(path, target))
                return QString();
            m_iconCopied.append(candidate);
            return candidate;
        }
        // A taken candidate holding the same bytes is reused without copying; otherwise the loop
        // tries the next n, so it ends only at a free or identical name.
        if (sameFileContent(target, path))
            return candidate;
    }
}

QString MenuXmlWriter::iconSource(const QTreeWidgetItem* row)
{
    if (!MenuRow::isSet(row, IconColumn))
        return QString();
    const QString path = MenuRow::text(row, IconColumn);
    // Only the last segment must pass isSafeFileName, since that segment becomes the name written
    // under icon/; an unsafe one yields null, so the row writes no icon and is never refused.
    return isSafeFileName(path.section(QLatin1Char('/'), -1)) ? path : QString();
}

bool MenuXmlWriter::canShip(const QString& path) const
{
    // Once per picture and writer: thousands of imports share one icon.
    auto known = m_canShip.constFind(path);
    // On a miss ChosenPicture::canShip runs once and its verdict is stored in the mutable cache,
    // which lets the const walk of addRefused fill it.
    if (known == m_canShip.cend())
        known = m_canShip.insert(path, ChosenPicture::canShip(path));
    return *known;
}

QList<RefusedPicture> MenuXmlWriter::refusedPictures(const QTreeWidgetItem* root) const
{
    QList<RefusedPicture> refused;
    addRefused(root, &refused);
    return refused;
}

void MenuXmlWriter::addRefused(const QTreeWidgetItem* holder, QList<RefusedPicture>* refused) const
{
    // The rows writeItem writes, in its order.
    for (int i = 0; i < holder->childCount(); ++i) {
        const QTreeWidgetItem* row = holder->child(i);
        const QString kind = MenuRow::kind(row);
        const QString path = iconSource(row);
        // Mirrors writeItem: a row without a kind still writes an applet element, and that element
        // carries the icon too. Recursion matches writeRowBody, which descends only into Submenu
        // rows.
        if ((!kind.isEmpty() || needsAppletElement(row)) && !path.isNull() && !canShip(path))
            refused->append({row->text(LabelColumn), path});
        if (kind == MenuKind::Submenu)
            addRefused(row, refused);
    }
}

void MenuXmlWriter::writeIcon(QXmlStreamWriter& xml, const QTreeWidgetItem* row)
{
    const QString path = iconSource(row);
    if (path.isNull())
        return;
    QString name = path.section(QLatin1Char('/'), -1);
    if (!m_iconFolder.isEmpty()) {
        // Keyed by source path, so the copy or refusal happens once per picture however many rows
        // share it.
        auto shipped = m_shipped.find(path);
        if (shipped == m_shipped.end())
            shipped = m_shipped.insert(path, canShip(path) ? shipIcon(path, name) : QString());
        if (shipped->isNull()) {
            // Null means canShip refused or the copy failed. A row writing both an applet and an
            // item element passes here twice, so m_refusedRows reports it once; it gets no icon
            // attribute.
            if (!m_refusedRows.contains(row)) {
                m_refusedRows.insert(row);
                m_refused.append({row->text(LabelColumn), path});
            }
            return;
        }
        // The shipped name may be a variant that shipIcon chose; without an icon folder the
        // source's own file name is written and nothing is copied.
        name = *shipped;
    }
    xml.writeAttribute(QStringLiteral("icon"), QStringLiteral("icon/") + name);
    m_iconInUse.insert(name);
}

bool MenuXmlWriter::needsAppletElement(const QTreeWidgetItem* row)
{
    const QString applet = MenuRow::text(row, AppletNameColumn);
    const QString package = MenuRow::text(row, AppletPackageColumn);
    const QString cls = MenuRow::text(row, AppletClassColumn);
    // All three applet columns must be filled, the applet name must differ from the func-name, and
    // package and class must both differ from the row's own. An applet w_applet with package p.w
    // and class W, on a row w with package p.a and class A, writes an applet element.
    return MenuRow::funcName(row) != applet && !applet.isEmpty() && !package.isEmpty() && !cls.isEmpty() &&
           MenuRow::text(row, PackageNameColumn) != package && MenuRow::text(row, ClassNameColumn) != cls;
}

void MenuXmlWriter::writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* row)
{
    // The applet element stands before the row's own element as its sibling, and is written even
    // for a row without a kind.
    if (needsAppletElement(row))
        writeApplet(xml, row);

    const QString kind = MenuRow::kind(row);
    if (kind.isEmpty())
        return;
    const QString func = MenuRow::funcName(row);
    xml.writeStartElement(kind);
    xml.writeAttribute(QStringLiteral("func-name"), func);
    if (kind == MenuKind::ThirdApp) {
        // A func-name already containing ".apk" anywhere is kept as it is; music becomes
        // music.apk.
        const QString apk = func.contains(QLatin1String(".apk")) ? func : func + QStringLiteral(".apk");
        m_apkInUse.insert(apk);
        if (m_data.thirdAppCarriesPackage) {
            writeOptional(xml, row, "packageName", PackageNameColumn);
            writeOptional(xml, row, "className", ClassNameColumn);
        }
    }
    // The contacts entry drops its config-file only when the product has a contacts bit and the
    // flags byte lacks it; every other entry keeps it.
    const bool configAllowed =
        func != m_data.contactsFuncName || !m_data.contactsMask || (m_flags & m_data.contactsMask);
    writeRowBody(xml, row, true, configAllowed);
    xml.writeEndElement();
}

void MenuXmlWriter::writeApplet(QXmlStreamWriter& xml, const QTreeWidgetItem* row)
{
    xml.writeStartElement(QStringLiteral("applet"));
    xml.writeAttribute(QStringLiteral("func-name"), MenuRow::text(row, AppletNameColumn));
    // The applet element leaves out applet-name, since its func-name already carries that name.
    writeRowBody(xml, row, false, true);
    xml.writeEndElement();
}

void MenuXmlWriter::writeRowBody(QXmlStreamWriter& xml, const QTreeWidgetItem* row, bool withAppletName,
                                 bool configAllowed)
{
    // Every attribute precedes the text elements below: QXmlStreamWriter closes the start tag at
    // the first child, and no attribute can follow it.
    xml.writeAttribute(QStringLiteral("hide"), hideValue(row));
    writeIcon(xml, row);
    writeOptional(xml, row, "icon-animation", IconAnimationColumn);
    writeOptional(xml, row, "display-name", DisplayNameColumn);
    writeOptional(xml, row, "quick-launch", QuickLaunchColumn);
    writeOptional(xml, row, "arg", ArgColumn);
    writeOptional(xml, row, "boot", BootColumn);
    writeOptional(xml, row, "type", TypeColumn);
    if (withAppletName)
        writeOptional(xml, row, "applet-name", AppletNameColumn);
    writeOptional(xml, row, "applet-width", AppletWidthColumn);
    writeOptional(xml, row, "applet-height", AppletHeightColumn);

    const QString configFile = MenuRow::text(row, ConfigFileColumn);
    // An empty config-file column writes no element, whatever configAllowed says.
    if (!configFile.isEmpty() && configAllowed)
        xml.writeTextElement(QStringLiteral("config-file"), configFile);
    if (MenuRow::isSet(row, LinkUrlColumn))
        xml.writeTextElement(QStringLiteral("link-url"), MenuRow::text(row, LinkUrlColumn));
    // Folder children nest inside the folder's element, after its own text elements.
    if (MenuRow::kind(row) == MenuKind::Submenu) {
        for (int i = 0; i < row->childCount(); ++i)
            writeItem(xml, row->child(i));
    }
}
