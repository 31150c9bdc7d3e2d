/*
 * Builds the text of a Qt resource file. add appends a file line to the section for its prefix and
 * creates that section on first use; text then wraps the sections in RCC markup.
 */
#include "ResourceList.h"

#include <algorithm>

namespace art {

void ResourceList::add(const QString& prefix, const QString& alias, const QString& file)
{
    auto section = std::find_if(m_sections.begin(), m_sections.end(),
                                [&prefix](const Section& s) { return s.prefix == prefix; });
    // A new prefix is appended after all existing ones.
    if (section == m_sections.end())
        section = m_sections.insert(m_sections.end(), Section{prefix, QString()});
    // The alias is HTML-escaped so that it stays valid inside its attribute.
    section->lines +=
        QStringLiteral("        <file alias=\"%1\">%2</file>\n").arg(alias.toHtmlEscaped(), file);
}

QByteArray ResourceList::text() const
{
    QString out = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n");
    for (const Section& section : m_sections)
        out += QStringLiteral("    <qresource prefix=\"%1\">\n").arg(section.prefix) + section.lines +
               QStringLiteral("    </qresource>\n");
    out += QStringLiteral("</RCC>\n");
    return out.toUtf8();
}

} // namespace art
