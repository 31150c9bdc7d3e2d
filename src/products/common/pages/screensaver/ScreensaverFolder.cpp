#include "ScreensaverFolder.h"

#include "FolderOps.h"

#include <QDir>
#include <QFileInfo>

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
