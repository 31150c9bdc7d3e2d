// A Qt resource file: one section per prefix, in the order the prefixes are
// first used, the files of a section in the order they are added.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace art {

class ResourceList
{
public:
    void add(const QString& prefix, const QString& alias, const QString& file);
    QByteArray text() const;

private:
    struct Section
    {
        QString prefix;
        QString lines;
    };
    QVector<Section> m_sections;
};

} // namespace art
