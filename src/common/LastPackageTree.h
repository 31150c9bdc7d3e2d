#pragma once
// The working tree as the last package written or opened left it, kept while
// saves write the tree without a package coming of them (a page refused, the
// archiver failed, the package was too large). Each page's share of what
// those saves changed is noted, so that an Undo of the page can put exactly
// that back before the page reads its files again: the page then shows the
// last package, and no other page loses what it wrote.
//
// A plain copy, not links: the pages do not promise to replace a file rather
// than write into it.

#include <QHash>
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
        qint64 modified = 0; // milliseconds since the epoch
        qint64 changed = 0;  // metadata, milliseconds since the epoch
        bool operator==(const Stamp& o) const
        {
            return folder == o.folder && size == o.size && modified == o.modified && changed == o.changed;
        }
        bool operator!=(const Stamp& o) const { return !(*this == o); }
    };
    using Listing = QHash<QString, Stamp>;

    LastPackageTree(QString tree, QString copy);

    // Copies the tree, unless a copy is kept already: that one still holds
    // the last package, which the saves since changed in the tree. False
    // when the copy could not be made whole (none is kept then).
    bool keep();
    bool isKept() const { return m_kept; }
    // The tree is a package again (written, or opened): the copy goes.
    void drop();

    Listing list() const;
    // path relative to the tree; a null string when path lies outside it.
    QString pathInTree(const QString& path) const;
    // The paths that differ between two listings of the tree.
    static QSet<QString> changedPaths(const Listing& before, const Listing& after);
    // Puts the paths back as the copy holds them: files and folders the copy
    // holds come back, those it lacks leave the tree. False when one could
    // not be put back.
    bool putBack(const QSet<QString>& paths) const;

private:
    QString m_tree;
    QString m_copy;
    bool m_kept = false;
};
