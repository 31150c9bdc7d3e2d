#pragma once
// The working tree as the last package written or opened left it, kept while
// saves write the tree without a package coming of them (a page refused, the
// archiver failed, the package was too large). Each page's share of what
// those saves changed is noted, so that an Undo of the page can put exactly
// that back before the page reads its files again: the page then shows the
// last package, and no other page loses what it wrote.
//
// What is kept is a private copy of the last package's own file, which is by
// construction what the tree came of: an Open copies the user's file first
// and unpacks from the copy, a save writes the package it packed there as
// well as to the user's file. Whoever writes the user's file later, Undo
// puts back that package, and checks the copy's length and MD5, taken as its
// bytes were copied or written, before it does. A save then costs nothing
// for Undo, and an Undo unpacks only the paths it puts back, however large
// the tree. Until the tree has come of a package (a product's defaults), the
// tree itself is copied at the first save: a plain copy, not links, as the
// pages do not promise to replace a file rather than write into it. Its
// folders are the program's own (makeOwnFolder), checked before each use:
// nothing is reached through a link that took their place.

#include "ChosenCustFile.h"
#include "FileDigest.h"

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

    // Where the next package's own copy is put before the tree comes of it:
    // an Open's copy of the user's file, a save's package. The folder is made
    // and an earlier copy that no tree came of removed; empty, with why in
    // error, when the folder cannot be made.
    QString readyToReceive(QString* error = nullptr);
    struct Received
    {
        QString path;              // the copy, from which an Open unpacks; empty on failure
        ChosenCustFile::Copy copy; // its length and MD5, or which side failed and why
    };
    // Copies custFile, through the descriptor it was judged by, to where
    // readyToReceive() says, whole or not at all.
    Received receive(const ChosenCustFile& custFile);
    // The tree now holds the package received, whose length and MD5 as it
    // was copied or written are digest: it is what Undo puts back from,
    // until the next package, checked against that digest. False when it
    // cannot be kept; the tree is then copied at the next save. The tree is
    // listed too, so that the next save's listings read only what changed.
    // Touches no widget and may take a while: run it off the window's
    // thread.
    bool takeReceived(const FileDigest& digest);
    // No tree comes of what was received (a refused Open, a failed save).
    void dropReceived() const;
    // For tests: the tree holds the package in the file at custFile; receive
    // and takeReceived in one.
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
    // until a package is taken (takeReceived), the next save copies the tree.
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
    enum class PutBack
    {
        Done,
        NothingKept,
        Changed, // the kept package is no longer what was kept: nothing was put back
        Failed   // it could not be unpacked, or a path not put back
    };
    // Puts the paths back as the last package holds them: files and folders
    // it holds come back, those it lacks leave the tree.
    PutBack putBack(const QSet<QString>& paths) const;

private:
    // Makes store and its own folder in it (makeOwnFolder) before each use;
    // false, with why in error, when they cannot be.
    bool ready(QString* error = nullptr) const;
    QString packagePath() const;
    QString receivingPath() const;
    QString treeCopyPath() const;
    QString scratchPath() const;
    // The paths unpacked from the kept package into folder.
    bool unpackPaths(const QStringList& paths, const QString& folder) const;
    bool putBackFrom(const QString& kept, const QStringList& ordered) const;

    QString m_tree;
    QString m_base;
    QString m_store;
    bool m_kept = false;
    bool m_hasPackage = false;  // packagePath() holds the last package
    FileDigest m_packageDigest; // and its length and MD5 as it was copied or written
    Listing m_recent;
};
