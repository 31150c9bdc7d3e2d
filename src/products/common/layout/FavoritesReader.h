#pragma once
// Reads a launcher favorites file (root "favorites") into plain records:
// the entries placed on the screens and the dock slots it names. Unusable
// entries, and those on a cell already taken or off the grid, are reported on
// the debug output and skipped: however long the file, what it yields is
// bounded by the grid.

#include "GridCatalogue.h"
#include "HomeScreenLayout.h"
#include "LayoutProfile.h"

#include <QHash>

#include <set>
#include <tuple>

class QDomElement;

class FavoritesReader
{
public:
    FavoritesReader(const LayoutProfile& profile, const GridCatalogue& catalogue);

    // False, with one line on standard error, when the file cannot be
    // opened, does not parse or is not a favorites file.
    bool read(const QString& path);
    const HomeScreenLayout& layout() const { return m_layout; }

private:
    void readElement(const QDomElement& e);
    void readFavorite(const QDomElement& e);
    void readDockFavorite(const QDomElement& e);
    void readAppWidget(const QDomElement& e);
    void readLinkWidget(const QDomElement& e);
    void readSearch(const QDomElement& e);
    // Looks up a catalogue record found by class; false (reported) when it
    // has no name or kind.
    bool recordAt(int index, QString& name, QString& kind) const;
    void place(const QDomElement& e, const QString& name, const QString& kind, const QString& picture,
               const QString& linkUri = QString(), const QString& linkIcon = QString());
    QString appPicture(const QString& name) const;

    const LayoutProfile& m_profile;
    const GridCatalogue& m_catalogue;
    HomeScreenLayout m_layout;
    std::set<std::tuple<int, int, int>> m_taken; // screen and top-left pixel of each entry read
    mutable QHash<QString, QString> m_appPictures;
};
