/*
 * Maps a phonebook config to phonebook_config.xml and back through PageXml. write() emits a
 * Download section, an Import and an Export ImportExport section, and an optional iceContacts
 * flag. The format decides how the replace and clear rules are spelled, and each reader undoes
 * that spelling with its own rule for which texts count. read() sends each known section to its
 * reader in document order, so a later section overwrites values an earlier one set. Anything not
 * found stays unset in the result.
 */
#include "PhonebookConfigFile.h"

#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace {
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Only an exact "0" or "1" counts; " 1", "true" or an empty text give nothing.
std::optional<bool> zeroOrOne(const QString& text)
{
    if (text == QLatin1String("0"))
        return false;
    if (text == QLatin1String("1"))
        return true;
    return std::nullopt;
}

// "0" off (the mode stays), "1" and "2" on with mode 0 and 1.
void readFoldedMode(const QString& text, std::optional<bool>& on, std::optional<int>& mode)
{
    // Any other text, such as "3" or an empty one, leaves both outputs as they were.
    if (text == QLatin1String("0")) {
        on = false;
    } else if (text == QLatin1String("1") || text == QLatin1String("2")) {
        on = true;
        mode = text.toInt() - 1;
    }
}

QString foldedMode(bool on, int mode)
{
    // The inverse of readFoldedMode: off gives "0", on with mode 0 gives "1", and on with mode 1
    // gives "2".
    return QString::number(on ? mode + 1 : 0);
}

void readDownload(const QDomElement& group, PhonebookFormat format, bool fourModes, PhonebookConfigRead& r)
{
    const bool extended = format == PhonebookFormat::Extended;
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const QString text = e.text();
        if (name == QLatin1String("download-mode")) {
            // Extended and four-mode files accept 0 to 3, the plain Standard format only 1 and 2.
            // On that format write() leaves a mode of 0 or 3 out, so reading one back is not
            // expected.
            const QLatin1String modes = extended || fourModes ? QLatin1String("0123") : QLatin1String("12");
            // The length test keeps out texts such as "12" or "01", which contains() would
            // otherwise match as a substring of "0123".
            if (text.size() == 1 && QString(modes).contains(text))
                r.downloadMode = text.toInt();
        } else if (name == QLatin1String("download-url")) {
            r.downloadUrl = text;
        } else if (extended && name == QLatin1String("download-username")) {
            r.downloadUsername = text;
        } else if (extended && name == QLatin1String("download-password")) {
            r.downloadPassword = text;
        } else if (name == QLatin1String("rm-redup")) {
            if (extended)
                readFoldedMode(text, r.downloadReplace, r.downloadReplaceMode);
            else
                r.downloadReplace = text != QLatin1String("0");
        } else if (name == QLatin1String("clear-old")) {
            if (extended)
                readFoldedMode(text, r.downloadClear, r.downloadClearMode);
            else
                r.downloadClear = text != QLatin1String("0");
        } else if (name == QLatin1String("file-encoding")) {
            r.downloadEncoding = text;
        } else if (name == QLatin1String("update-interval")) {
            r.updateInterval = text;
        }
    }
}

void readImport(const QDomElement& group, PhonebookFormat format, PhonebookConfigRead& r)
{
    const bool extended = format == PhonebookFormat::Extended;
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        const QString text = e.text();
        if (name == QLatin1String("rm-redup")) {
            if (extended)
                r.importReplace = text != QLatin1String("0");
            else if (const auto v = zeroOrOne(text))
                r.importReplace = v;
        } else if (name == QLatin1String("clear-old")) {
            if (extended)
                r.importClear = text != QLatin1String("0");
            else if (const auto v = zeroOrOne(text))
                r.importClear = v;
        } else if (extended && name == QLatin1String("rm-redup-mode")) {
            // toInt() gives 0 for text that is not a number, so a malformed mode or type reads as
            // 0 instead of staying unset.
            r.importReplaceMode = text.toInt();
        } else if (extended && name == QLatin1String("clear-old-mode")) {
            r.importClearMode = text.toInt();
        } else if (name == QLatin1String("file-type")) {
            r.importType = text.toInt();
        } else if (name == QLatin1String("file-encoding")) {
            r.importEncoding = text;
        }
    }
}

void readExport(const QDomElement& group, PhonebookConfigRead& r)
{
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("file-type"))
            r.exportType = e.text().toInt();
        else if (e.tagName() == QLatin1String("file-encoding"))
            r.exportEncoding = e.text();
    }
}
} // namespace

bool PhonebookConfigFile::write(const QString& path, const PhonebookConfig& c, QString* error)
{
    const bool extended = c.format == PhonebookFormat::Extended;
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("phonebook-config"));
            w.writeStartElement(QStringLiteral("Download"));
            // Standard without the four codes writes download-mode only for 1 or 2. A mode of 0 or
            // 3 there leaves the element out, and read() then sets no mode, so the page keeps its
            // current choice.
            if (extended || c.fourDownloadModes || c.downloadMode == 1 || c.downloadMode == 2)
                w.writeTextElement(QStringLiteral("download-mode"), QString::number(c.downloadMode));
            w.writeTextElement(QStringLiteral("download-url"), c.downloadUrl);
            if (extended) {
                w.writeTextElement(QStringLiteral("download-username"), c.downloadUsername);
                w.writeTextElement(QStringLiteral("download-password"), c.downloadPassword);
                // Extended folds each rule and its mode into one number. Replace on with mode 1
                // writes "2"; off writes "0" whatever the mode.
                w.writeTextElement(QStringLiteral("rm-redup"), foldedMode(c.downloadReplace, c.downloadReplaceMode));
                w.writeTextElement(QStringLiteral("clear-old"), foldedMode(c.downloadClear, c.downloadClearMode));
            } else {
                w.writeTextElement(QStringLiteral("rm-redup"), flag(c.downloadReplace));
                w.writeTextElement(QStringLiteral("clear-old"), flag(c.downloadClear));
            }
            w.writeTextElement(QStringLiteral("file-encoding"), c.downloadEncoding);
            w.writeTextElement(QStringLiteral("update-interval"), c.updateInterval);
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("ImportExport"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("Import"));
            w.writeTextElement(QStringLiteral("rm-redup"), flag(c.importReplace));
            // The Import modes are separate elements, written only while their rule is on, so the
            // mode of a rule that is off is not stored.
            if (extended && c.importReplace)
                w.writeTextElement(QStringLiteral("rm-redup-mode"), QString::number(c.importReplaceMode));
            w.writeTextElement(QStringLiteral("clear-old"), flag(c.importClear));
            if (extended && c.importClear)
                w.writeTextElement(QStringLiteral("clear-old-mode"), QString::number(c.importClearMode));
            w.writeTextElement(QStringLiteral("file-type"), QString::number(c.importType));
            w.writeTextElement(QStringLiteral("file-encoding"), c.importEncoding);
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("ImportExport"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("Export"));
            w.writeTextElement(QStringLiteral("file-type"), QString::number(c.exportType));
            w.writeTextElement(QStringLiteral("file-encoding"), c.exportEncoding);
            w.writeEndElement();
            // With writeIceContacts false the element is left out entirely; read() never looks at
            // it in either case.
            if (c.writeIceContacts)
                w.writeTextElement(QStringLiteral("iceContacts"), flag(c.hasIceContacts));
            w.writeEndElement();
        },
        error);
}

PhonebookConfigRead PhonebookConfigFile::read(const QString& path, PhonebookFormat format, bool fourDownloadModes)
{
    PhonebookConfigRead r;
    QDomDocument doc(QStringLiteral("myDocument"));
    // A file that cannot be read or parsed gives ok false and nothing else set.
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return r;
    r.ok = true;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("Download")) {
            readDownload(e, format, fourDownloadModes, r);
        } else if (e.tagName() == QLatin1String("ImportExport")) {
            const QString type = e.attribute(QStringLiteral("type"));
            if (type == QLatin1String("Import"))
                readImport(e, format, r);
            else if (type == QLatin1String("Export"))
                readExport(e, r);
        }
    }
    return r;
}
