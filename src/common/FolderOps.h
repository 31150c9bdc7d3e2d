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

// Where a copy that is to take the place of target, an entry of the working
// tree, is made until it is whole: a folder beside the tree, never in it, so
// that a save, which packs every name the tree holds, never packs half a
// copy. Whatever an earlier copy left there is removed first; empty when the
// place cannot be made. The copy is then renamed over target.
QString scratchFor(const QString& target);
// Removes the folder scratchFor makes its places in, once a copy is in place
// or given up.
void dropScratch();
