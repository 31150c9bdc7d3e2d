#pragma once
// The working tree as the last package written or opened left it, kept while
// saves write the tree without a package coming of them (a page refused, the
// archiver failed, the package was too large). Each page's share of what
// those saves changed is noted, so that an Undo of the page can put exactly
// that back before the page reads its files again: the page then shows the
// last package, and no other page loses what it wrote.
//
// What is kept is a private copy of the last package's own file, taken when
// the package is written or opened: a save then costs nothing for Undo, and
// an Undo unpacks only the paths it puts back, however large the tree. Until
// the tree has come of a package (a product's defaults), the tree itself is
// copied at the first save: a plain copy, not links, as the pages do not
// promise to replace a file rather than write into it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class LastPackageTree
{
public:
    // What the tree holds, by path relative to it: enough to tell a file or
    // folder that a page wrote, made or removed.
    struct Stamp
    {
        bool folder = false;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds since the epoch
        qint64 changed = 0;  // metadata, nanoseconds since the epoch
        qint64 entries = 0;  // a folder's: when its entries last changed; not compared
        quint64 node = 0;    // a folder's: which one it is; not compared
        bool operator==(const Stamp& o) const
        {
            return folder == o.folder && size == o.size && modified == o.modified && changed == o.changed;
        }
        bool operator!=(const Stamp& o) const { return !(*this == o); }
    };
    struct Listing
    {
        QHash<QString, Stamp> stamps;
        // The raw names in each folder listed ("" for the tree itself), so
        // that the next listing need not read a folder whose entries have
        // not changed since.
        QHash<QByteArray, QList<QByteArray>> names;
        qint64 takenAt = 0; // nanoseconds since the epoch
    };

    // Each one keeps its copies in a folder of its own below store.
    LastPackageTree(QString tree, const QString& store);

    // The tree now holds the package in custFile: a private copy of the file
    // is what Undo puts back from, until the next package. False when the
    // copy could not be made; the tree is then copied at the next save. The
    // tree is listed too, so that the next save's listings read only what
    // changed. Touches no widget and may take a while: run it off the
    // window's thread.
    bool takePackage(const QString& custFile);
    // Notes the saves from now on, against the last package: with its file
    // kept this costs nothing, without one the tree is copied. False when
    // the copy could not be made whole (nothing is kept then).
    bool keep();
    bool isKept() const { return m_kept; }
    // The tree holds the last package again (a refused Open put it back):
    // the saves' notes end.
    void release() { m_kept = false; }
    // Another tree stands in the place of the last (a package was opened, or
    // a refused one put the previous tree back): the next listing reads
    // every folder.
    void treeReplaced() { m_recent = Listing(); }
    // The tree holds a package of which nothing is kept yet (just written):
    // until takePackage, the next save copies the tree.
    void forgetPackage()
    {
        m_kept = false;
        m_hasPackage = false;
    }
    // Nothing of the last package is kept any more: another product's page,
    // or this one going. Only what this one made is removed: a page deleted
    // late must not take its successor's.
    void drop();
    // Removes what earlier ones left below store (a run that ended during a
    // save); its own folder stays.
    void removeStale() const;

    // What the tree holds now. After previous, a folder whose entries have
    // not changed since (its own time stamp says so, and is older than
    // previous by a second, beyond the file system's granularity) is not
    // read again: its entries are only examined. Names deeper than a
    // package may hold are not listed.
    Listing list(const Listing* previous = nullptr) const;
    // The same after the listing this one made last (none at first, or
    // after a package was taken), which it keeps for the next.
    Listing listAgain();
    // path relative to the tree; a null string when path lies outside it.
    QString pathInTree(const QString& path) const;
    // The paths that differ between two listings of the tree.
    static QSet<QString> changedPaths(const Listing& before, const Listing& after);
    // Puts the paths back as the last package holds them: files and folders
    // it holds come back, those it lacks leave the tree. False when one could
    // not be put back, or nothing is kept.
    bool putBack(const QSet<QString>& paths) const;

private:
    QString packagePath() const;
    QString treeCopyPath() const;
    QString scratchPath() const;
    // The paths unpacked from the kept package into folder.
    bool unpackPaths(const QStringList& paths, const QString& folder) const;
    bool putBackFrom(const QString& kept, const QStringList& ordered) const;

    QString m_tree;
    QString m_base;
    QString m_store;
    bool m_kept = false;
    bool m_hasPackage = false; // packagePath() holds the last package
    Listing m_recent;
};
