#pragma once
// Writes the checked entries of an Askel menu tree as menu.xml (root "menu"
// without a version) and ships the pictures they name into the package's
// icon folder. Every checked entry is written; the writer says when the menu
// or a submenu holds more than ten, which the user is told. An entry whose
// picture cannot ship (missing, or refused by the picture judge) stops the
// write.

#include "RefusedPictures.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>

class IconCopyStore;
class QTreeWidgetItem;
class QXmlStreamWriter;

class AskelMenuWriter
{
public:
    // icons: where pictures are shipped; null names them without shipping.
    explicit AskelMenuWriter(IconCopyStore* icons) : m_icons(icons) {}

    // Writes the entries below root through QSaveFile; true only when the
    // file is in place. Otherwise "Error: Cannot write file..." on standard
    // error (the previous file stays), or every picture and entry that
    // stopped it reported to SaveProblem (nothing written).
    bool writeFile(const QString& fileName, const QTreeWidgetItem* root);
    // The written entries whose picture cannot ship, in tree order.
    QList<RefusedPicture> refusedPictures(const QTreeWidgetItem* root) const;
    // The same document in memory, shipping nothing.
    QByteArray document(const QTreeWidgetItem* root);
    void writeItem(QXmlStreamWriter& xml, const QTreeWidgetItem* entry);

    // Icon file names the last write named.
    QStringList iconNames() const { return m_iconNames.values(); }
    // The last write: more than ten checked top-level entries; a submenu of
    // more than ten entries, checked or not.
    bool manyAtTopLevel() const { return m_manyAtTopLevel; }
    bool manyInSubmenu() const { return m_manyInSubmenu; }

    // The link address as written: "http://" in front unless it names a scheme.
    static QString linkUrl(const QString& address);

private:
    void writeMenu(QXmlStreamWriter& xml, const QTreeWidgetItem* root);
    // The written entries below holder whose picture cannot ship.
    void addRefused(const QTreeWidgetItem* holder, QHash<QString, bool>* canShip,
                    QList<RefusedPicture>* refused) const;
    void writePicture(QXmlStreamWriter& xml, const char* attribute, const QString& path);

    IconCopyStore* m_icons;
    QSet<QString> m_iconNames;
    static constexpr int kEntriesTheBoxCounts = 10;
    bool m_manyAtTopLevel = false;
    bool m_manyInSubmenu = false;
};
