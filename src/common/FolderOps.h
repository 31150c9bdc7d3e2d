#pragma once
// Folder copies and removal on the working tree. None of them reports a
// failure; callers that must know check the result themselves.
// Symbolic links are never followed: a link planted in an unpacked package
// must not pull outside files into a package nor delete outside files.

#include <QString>

// Makes dst (one level), then copies src's non-hidden files and subfolders
// into it; files already at the target are kept.
void copyFolder(const QString& src, const QString& dst);
// As copyFolder, but dst must exist already.
void copyDir(const QString& src, const QString& dst);
// Removes path with everything in it, hidden entries included; a link is
// removed as a link.
void removeDir(const QString& path);
