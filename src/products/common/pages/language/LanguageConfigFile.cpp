/*
 * Converts a LanguageConfig to and from XML. write wraps writeElements in a language-config root
 * through PageXml::write. read parses the whole file into a DOM and maps the root's children back
 * onto the same fields. writeElements and readElement are the stream-level halves for embedding
 * the same elements in another document. The element and attribute names used by the writer and by
 * both readers must match, or a saved field would not load back.
 */
#include "LanguageConfigFile.h"

#include "OutsideXml.h"
#include "PageXml.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool LanguageConfigFile::write(const QString& path, const LanguageConfig& config, QString* error)
{
    // The lambda runs inside PageXml::write, which supplies the writer and reports failure through
    // error.
    return PageXml::write(
        path,
        [&](QXmlStreamWriter& w) {
            w.writeStartElement(QStringLiteral("language-config"));
            writeElements(w, config);
            w.writeEndElement();
        },
        error);
}

LanguageConfigRead LanguageConfigFile::read(const QString& path)
{
    // result.ok stays false when the file cannot be read, so callers can tell a missing file from
    // an empty config.
    LanguageConfigRead result;
    QDomDocument doc;
    if (PageXml::read(path, doc) != PageXml::ReadStatus::Ok)
        return result;
    // Once the file parses, ok is true even if the root has no known children; the config then
    // keeps its defaults: no language and no input methods.
    result.ok = true;
    LanguageConfig& c = result.config;
    // The loop stops at the first child that is no element, such as a comment or text, so elements
    // after it are ignored.
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull() && n.isElement(); n = n.nextSibling()) {
        const QDomElement e = n.toElement();
        if (e.tagName() == QLatin1String("language-code")) {
            c.hasLanguage = true;
            c.languageText = e.text();
            c.languageType = e.attribute(QStringLiteral("type"));
        } else if (e.tagName() == QLatin1String("language-file")) {
            c.hasLanguageFile = true;
            c.languageFile = e.text();
        } else if (e.tagName() == QLatin1String("language-inputmethod")) {
            // The values follow LanguageInputMethod's field order: pkg, name, current, then the
            // element text as id. Missing attributes read as empty strings.
            c.inputMethods << LanguageInputMethod{e.attribute(QStringLiteral("pkg")),
                                                  e.attribute(QStringLiteral("name")),
                                                  e.attribute(QStringLiteral("current")), e.text()};
        }
    }
    return result;
}

void LanguageConfigFile::writeElements(QXmlStreamWriter& w, const LanguageConfig& config)
{
    if (config.hasLanguage) {
        w.writeStartElement(QStringLiteral("language-code"));
        w.writeAttribute(QStringLiteral("type"), config.languageType);
        w.writeCharacters(config.languageText);
        w.writeEndElement();
    }
    if (config.hasLanguageFile)
        w.writeTextElement(QStringLiteral("language-file"), config.languageFile);
    for (const LanguageInputMethod& im : config.inputMethods) {
        w.writeStartElement(QStringLiteral("language-inputmethod"));
        w.writeAttribute(QStringLiteral("pkg"), im.pkg);
        w.writeAttribute(QStringLiteral("name"), im.name);
        w.writeAttribute(QStringLiteral("current"), im.current);
        // The id is written as character data, matching both readers, which take it from the
        // element text.
        w.writeCharacters(im.id);
        w.writeEndElement();
    }
}

bool LanguageConfigFile::readElement(QXmlStreamReader& r, LanguageConfig& c)
{
    // The name and attributes are taken before readAllElementText moves the reader past the
    // element.
    const QStringRef name = r.name();
    const QXmlStreamAttributes attributes = r.attributes();
    if (name == QLatin1String("language-code")) {
        c.hasLanguage = true;
        c.languageType = attributes.value(QStringLiteral("type")).toString();
        c.languageText = readAllElementText(r);
    } else if (name == QLatin1String("language-file")) {
        c.hasLanguageFile = true;
        c.languageFile = readAllElementText(r);
    } else if (name == QLatin1String("language-inputmethod")) {
        LanguageInputMethod im{attributes.value(QStringLiteral("pkg")).toString(),
                               attributes.value(QStringLiteral("name")).toString(),
                               attributes.value(QStringLiteral("current")).toString(), QString()};
        im.id = readAllElementText(r);
        c.inputMethods << im;
    } else {
        // Unknown elements are not consumed; the caller must skip them itself.
        return false;
    }
    return true;
}
