#pragma once
// Writes the checked entries of an Askel menu tree as menu.xml (root "menu"
// without a version) and ships the pictures they name into the package's
// icon folder. Warns, through the prompt seam, when a level holds more than
// ten entries; the phone then loads only the first ten.

#include <QStringList>

class IconCopyStore;
class QTreeWidgetItem;
class QXmlStreamWriter;

class AskelMenuWriter
{
public:
    explicit AskelMenuWriter(IconCopyStore& icons) : m_icons(icons) {}

    // Writes the entries below root through QSaveFile; true only when the
    // file is in place. Otherwise "Error: Cannot write file..." on standard
    // error and the previous file stays.
    bool writeFile(const QString& fileName, const QTreeWidgetItem* root);
    void writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* entry);

    // Icon file names the last write named.
    QStringList iconNames() const { return m_iconNames; }

    // The link address as written: "http://" in front unless it names a scheme.
    static QString linkUrl(const QString& address);

private:
    void writePicture(QXmlStreamWriter& xml, const char* attribute, const QString& path);

    IconCopyStore& m_icons;
    QStringList m_iconNames;
};
