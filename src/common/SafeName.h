#pragma once
// Names read from a package (menu.xml, settings_config.xml, an APK, ...) that
// end up in a path go through here: only a bare file name is accepted.

#include <QString>

// True for a plain file name: not empty, no "/" or "\\", not "." or "..",
// no NUL, not absolute.
bool isSafeFileName(const QString& name);
// name when it is safe, otherwise fallback.
QString safeFileName(const QString& name, const QString& fallback = QString());
// A name an opened package gives a file of folder, for a page to read and
// later write: a safe bare name that names nothing yet or a regular file (no
// link) its owner may read.
bool isUsableFileName(const QString& name, const QString& folder);
// Names claimed while one package is read: true when name is free or owner
// already holds it, false when another owner does. Cleared before every
// read of a whole working tree.
bool claimFileName(const QString& name, const QString& owner);
void clearFileNameClaims();
// True when path, resolved against the working directory, lies inside folder
// (links resolved where they exist).
bool isInsideFolder(const QString& path, const QString& folder);
// True when path is folder, lies inside it or holds it: a copy between the
// two would copy a folder into itself.
bool overlapsFolder(const QString& path, const QString& folder);
