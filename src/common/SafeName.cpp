/*
 * Checks names given from outside before they are joined to a folder, and keeps one table of which
 * owner claimed which file name. It also compares paths only after resolving links, so that a link
 * cannot disguise where a path leads.
 */
#include "SafeName.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

bool isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // Any name whose second character is ':' is refused, so "C:x" is refused and so is "a:b".
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) // a drive letter
        return false;
    return true;
}

QString safeFileName(const QString& name, const QString& fallback)
{
    return isSafeFileName(name) ? name : fallback;
}

bool isUsableFileName(const QString& name, const QString& folder)
{
    if (!isSafeFileName(name))
        return false;
    const QFileInfo info(folder + QLatin1Char('/') + name);
    // A link is refused even when its target would do. A name not there yet is usable; an existing
    // one must be a regular file its owner can read.
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    return info.isFile() && (info.permissions() & QFileDevice::ReadOwner);
}

namespace {
// One function-local table is shared by every caller, with no locking.
QHash<QString, QString>& claims()
{
    static QHash<QString, QString> names;
    return names;
}
} // namespace

bool claimFileName(const QString& name, const QString& owner)
{
    // Names are compared exactly. A name claimed again by the same owner succeeds; a different
    // owner fails until clearFileNameClaims empties the table.
    const auto held = claims().constFind(name);
    if (held != claims().constEnd())
        return *held == owner;
    claims().insert(name, owner);
    return true;
}

void clearFileNameClaims()
{
    claims().clear();
}

namespace {
// An existing path resolves to its canonical form. A missing one resolves through its canonical
// parent plus its file name; when the parent is missing too, the result is the cleaned absolute
// path with links left unresolved.
QString resolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Not there yet: resolve the parent, which must exist for a write anyway.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return parent + QLatin1Char('/') + info.fileName();
}
} // namespace

bool isInsideFolder(const QString& path, const QString& folder)
{
    const QString f = resolved(folder);
    const QString p = resolved(path);
    // Appending "/" keeps "/a/bc" from counting as inside "/a/b", and the folder itself is not
    // inside itself.
    return p.startsWith(f + QLatin1Char('/'));
}

bool overlapsFolder(const QString& path, const QString& folder)
{
    const QString f = resolved(folder);
    const QString p = resolved(path);
    // True when the paths are equal or either one lies below the other.
    return p == f || p.startsWith(f + QLatin1Char('/')) || f.startsWith(p + QLatin1Char('/'));
}
