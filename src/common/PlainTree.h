#pragma once
// The one walk over a tree that enters or leaves a package. The program
// itself only ever writes folders and regular files whose names it can name;
// anything else in an unpacked package (a link that pages would write
// through, a hard link, a device or pipe, a name the locale cannot decode, a
// path too long or too deep, more than an Open takes) is refused before it
// reaches ./tmp. The same walk counts what a save is about to pack and what a
// folder the user chose would bring, by the same rules (PackageRules).
// Links are never followed, and the walk stops at the first fault.

#include "PackageRules.h"

#include <QString>
#include <QStringList>

#include <functional>

struct stat;

// The longest path below the root that is accepted, in bytes.
constexpr int kMaxPlainTreePathBytes = PackageRules::kMaxPathBytes;

enum class TreeFault
{
    None,
    NotPlain,   // a link, special file or hard link where none may be, or no folder at the root
    Unreadable, // what a later reader or save needs to read or write, it cannot
    Beyond      // breaks a rule of the tally (PackageRules)
};

// What the walk takes and refuses.
enum class TreeWalk
{
    // A package just unpacked: only folders and regular files of one link,
    // each readable (a folder also writable) by its owner.
    Unpacked,
    // What a save is about to pack: as Unpacked, but the staging copy
    // hard-links its files.
    Staged,
    // A folder the user chose, as its copy takes it: hidden entries, links and
    // special files are passed over as the copy passes them over; what this
    // user cannot read is refused, as the copy would lose it.
    Chosen
};

struct TreeVerdict
{
    TreeFault fault = TreeFault::None;
    QString reason;  // the offending entry and why, for logs
    QByteArray path; // the offending entry below the root

    bool ok() const { return fault == TreeFault::None; }
};

// Walks the tree below root, counting every entry taken in tally, and stops
// at the first fault. files, when given, receives the paths (root included)
// of the regular files taken.
TreeVerdict walkTree(const QString& root, TreeWalk use, PackageRules::Tally& tally,
                     QStringList* files = nullptr);

// What the verdict found, translated, for the user: the rule of the tally
// that was broken, or the entry that cannot be taken and why. Empty when ok.
QString explainVerdict(const TreeVerdict& verdict, const PackageRules::Tally& tally);

// True when everything below root is a folder or a regular file with a single
// link, within the rules of a package. Otherwise false, with the offending
// entry and why in reason.
bool isPlainTree(const QString& root, QString* reason = nullptr);

// As isPlainTree, and also: every file can be read and every folder listed
// and written by its owner, as the pages and every later save need.
TreeFault treeFault(const QString& root, QString* reason = nullptr);

// Visits every entry below root by its raw name, links included but never
// followed, parents before what they hold; path is "/"-separated below root,
// info what lstat says of it. A folder's entries are visited when visit
// returns true for it, down to paths of maxNames names: one more than a
// package may hold is enough for its rules to refuse a deeper tree, and no
// tree can use up the descriptors. False when root or a folder to be
// visited could not be listed, or an entry not examined (the rest is still
// visited).
bool visitTree(const QString& root,
               const std::function<bool(const QByteArray& path, const struct stat& info)>& visit,
               int maxNames = PackageRules::kMaxDepth + 1);

// What the working tree at root brings into a package, as a save stages it
// (links and special files left out), but for the top-level
// entry named leftOut: its files and folders, and the files' bytes.
struct TreeCount
{
    qint64 entries = 0;
    qint64 bytes = 0;
};
TreeCount countPacked(const QString& root, const QString& leftOut = QString());
