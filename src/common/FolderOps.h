#pragma once
// Folder copies and removal on the working tree. The copies report nothing;
// callers that must know check the result themselves. Removal says whether
// the path is gone.
// Symbolic links are never followed: a link planted in an unpacked package
// must not pull outside files into a package nor delete outside files.

#include <QString>

// Makes dst (one level), then copies src's non-hidden files and subfolders
// into it; files already at the target are kept.
void copyFolder(const QString& src, const QString& dst);
// As copyFolder, but dst must exist already.
void copyDir(const QString& src, const QString& dst);
// Removes path with everything in it, hidden entries included; a link is
// removed as a link. Works on the raw names, so it also removes entries whose
// names are not valid in the locale's encoding and trees deeper than a path
// can name. True when nothing is left at path (also when nothing was there).
bool removeDir(const QString& path);
// Whether a and b are files with the same bytes (or the same file).
bool sameFileContent(const QString& a, const QString& b);

// The folders the program keeps beside its working tree (tmp_open,
// tmp_saved, tmp_new, package_tmp_dir, and those within them) are made and
// checked this one way before each use, so that nothing the program writes
// or removes there is reached through a link that took a folder's place.
enum class OwnFolder
{
    Keep, // what the folder holds stays
    Empty // what the folder holds is removed
};
// Makes path a folder of the program's own: what stands there and is no
// folder (a link, whatever it leads to, or a file) is removed, itself and
// not what a link names, and a missing folder is made; its parent must be
// one already. False, with why in error (for the user), when it cannot be.
bool makeOwnFolder(const QString& path, OwnFolder mode, QString* error = nullptr);

// Where a copy that is to take the place of target, an entry of the working
// tree, is made until it is whole: a folder beside the tree, never in it, so
// that a save, which packs every name the tree holds, never packs half a
// copy. Whatever an earlier copy left there is removed first; empty when the
// place cannot be made, and then the save's message says which folder and
// why (SaveProblem). The copy is then renamed over target.
QString scratchFor(const QString& target);
// Removes the folder scratchFor makes its places in, once a copy is in place
// or given up.
void dropScratch();
