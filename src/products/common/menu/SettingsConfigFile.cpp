/*
 * Writes and reads a settings file built from a list of sections. write emits one element per
 * section, naming the section's page file only when its flag bit is set. read turns empty section
 * elements back into cleared bits. Reading never sets a bit, so the result is startFlags minus
 * what the file's empty sections clear.
 */
#include "SettingsConfigFile.h"

#include "ConfigTabData.h"
#include "MenuFileWriter.h"
#include "XmlReport.h"

#include <QDomDocument>
#include <QSaveFile>
#include <QXmlStreamWriter>

bool SettingsConfigFile::write(const QString& fileName, const QVector<SettingsConfigSection>& sections,
                               unsigned char flags, std::optional<bool> disHomeButton)
{
    return MenuFileWriter::write(fileName, [&](QXmlStreamWriter& xml) {
        xml.writeStartElement(QStringLiteral("settings"));
        for (const SettingsConfigSection& s : sections) {
            xml.writeStartElement(QLatin1String(s.element));
            // Mask 0 always names its file. Otherwise the element is still written, but empty when
            // the flags byte lacks the bit: layout-settings without the Layout bit becomes an
            // empty element.
            if (s.mask == 0 || (flags & s.mask))
                xml.writeTextElement(QStringLiteral("config-file"), QLatin1String(s.fileName));
            xml.writeEndElement();
        }
        // An empty optional writes no disHomeButton element at all.
        if (disHomeButton)
            xml.writeTextElement(QStringLiteral("disHomeButton"),
                                 *disHomeButton ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    });
}

bool SettingsConfigFile::read(const QString& fileName, const QVector<SettingsConfigSection>& sections,
                              unsigned char startFlags, SettingsConfigRead* result)
{
    QDomDocument doc;
    if (!loadXmlDocument(fileName, &doc))
        return false;
    const QDomElement root = doc.documentElement();
    // A wrong root leaves result untouched and returns false.
    if (root.tagName() != QLatin1String("settings")) {
        reportNotA(QStringLiteral("settings"));
        return false;
    }
    *result = parse(root, sections, startFlags);
    return true;
}

SettingsConfigRead SettingsConfigFile::parse(const QDomElement& root,
                                             const QVector<SettingsConfigSection>& sections,
                                             unsigned char startFlags)
{
    SettingsConfigRead result;
    // Parsing starts from startFlags and can only clear bits, never set them.
    result.flags = startFlags;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QLatin1String("disHomeButton")) {
            // Only the exact text 1 reads true; any other text, empty included, reads false.
            result.disHomeButton = e.text() == QLatin1String("1");
            continue;
        }
        for (const SettingsConfigSection& s : sections) {
            if (name == QLatin1String(s.element)) {
                // With Layout set, an empty layout-settings clears it, while an empty
                // desktop-settings on the same bit leaves it, since that section does not clear.
                if (s.clearsWhenEmpty && e.text().isEmpty())
                    result.flags &= static_cast<unsigned char>(~s.mask);
                // The first section with the element's name decides; elements no section names are
                // ignored.
                break;
            }
        }
    }
    return result;
}

QVector<SettingsConfigSection> SettingsConfigFile::pageGroupSections()
{
    using namespace PageGroupFlag;
    // Several sections share a bit (Layout, Other), so writing with the bit clear empties all of
    // them, and reading clears it again through any one of them marked to clear.
    return {
        {"account-settings", 0, "", false},
        {"language-settings", Language, "language_config.xml", true},
        {"taskbar-settings", Taskbar, "taskbar_config.xml", true},
        {"screen-saver-settings", ScreenSaver, "screensaver_config.xml", true},
        {"background-settings", Screen, "background_config.xml", true},
        {"layout-settings", Layout, "layout_config.xml", true},
        {"desktop-settings", Layout, "desktop_config.xml", false},
        {"fivewidgetorder-settings", Other, "fivewidgetorder_config.xml", true},
        {"actconfig", Other, "act_config.xml", false},
        {"dtmfconfig", Other, "dtmf_config.xml", false},
    };
}
