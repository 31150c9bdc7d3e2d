#pragma once
// Writes the launcher favorites file: one element per placed item, then one
// dock favorite per dock slot, or the fixed ones of a dock of pictures.
// Catalogue lookups that fail are traced and written as empty values, as
// the phone's launcher then skips the entry.

#include "GridCatalogue.h"
#include "HomeScreenLayout.h"
#include "LayoutProfile.h"

#include <QStringList>

class QIODevice;
class QXmlStreamWriter;

class FavoritesWriter
{
public:
    // catalogueLoaded false makes every name lookup fail (the catalogue could not be read).
    FavoritesWriter(const LayoutProfile& profile, const GridCatalogue& catalogue, bool catalogueLoaded);

    // items in the order to write; dockNames one per dock slot. False, with
    // a line on standard error, when the file was not completely written.
    bool write(const QString& path, const QList<HomeScreenItem>& items, const QStringList& dockNames,
               int menuType) const;
    // The document as the file would hold it.
    QByteArray toBytes(const QList<HomeScreenItem>& items, const QStringList& dockNames, int menuType) const;

    QString linkUriOf(const QString& name) const;
    QString classNameOf(const QString& name) const;
    QString packageNameOf(const QString& name) const;

private:
    void writeDocument(QIODevice* device, const QList<HomeScreenItem>& items, const QStringList& dockNames,
                       int menuType, bool* ok) const;
    void writeItem(QXmlStreamWriter& xml, const HomeScreenItem& item) const;
    QString lookup(const QString& name, int field) const;

    const LayoutProfile& m_profile;
    const GridCatalogue& m_catalogue;
    bool m_catalogueLoaded;
};
