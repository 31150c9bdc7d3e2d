#include "ScreensaverFolder.h"

#include "FolderOps.h"

#include <QDir>
#include <QFileInfo>

namespace {
void addSizes(const QString& path, qint64 limit, qint64& total)
{
    const QDir dir(path);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& f : files) {
        total += f.size();
        if (total > limit)
            return;
    }
    const QStringList folders = dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& sub : folders) {
        addSizes(path + QLatin1Char('/') + sub, limit, total);
        if (total > limit)
            return;
    }
}
} // namespace

qint64 ScreensaverFolder::size(const QString& path, qint64 limit)
{
    qint64 total = 0;
    if (!QFileInfo(path).isSymLink())
        addSizes(path, limit, total);
    return total;
}

bool ScreensaverFolder::replaceCopy(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    if (!from.isDir() || !from.isReadable() || from.isSymLink())
        return false;
    const QString fresh = target + QStringLiteral(".new");
    removeDir(fresh);
    copyFolder(source, fresh);
    if (!QFileInfo(fresh).isDir())
        return false;
    removeDir(target);
    if (!QDir().rename(fresh, target)) {
        removeDir(fresh);
        return false;
    }
    return true;
}
