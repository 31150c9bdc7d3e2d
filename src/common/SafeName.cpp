#include "SafeName.h"

#include <QDir>
#include <QFileInfo>

bool isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) // a drive letter
        return false;
    return true;
}

QString safeFileName(const QString& name, const QString& fallback)
{
    return isSafeFileName(name) ? name : fallback;
}

namespace {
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
    return p.startsWith(f + QLatin1Char('/'));
}

bool overlapsFolder(const QString& path, const QString& folder)
{
    const QString f = resolved(folder);
    const QString p = resolved(path);
    return p == f || p.startsWith(f + QLatin1Char('/')) || f.startsWith(p + QLatin1Char('/'));
}
