#include "ScreensaverFolder.h"

#include "FolderOps.h"
#include "SafeName.h"

#include <QDir>
#include <QFileInfo>

bool ScreensaverFolder::replaceCopy(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    // A folder that holds its own copy, or lies in it, cannot be copied.
    if (!from.isDir() || !from.isReadable() || from.isSymLink() || overlapsFolder(source, target))
        return false;
    const QString fresh = scratchFor(target);
    if (fresh.isEmpty())
        return false;
    copyFolder(source, fresh);
    const bool replaced = QFileInfo(fresh).isDir() && removeDir(target) && QDir().rename(fresh, target);
    dropScratch();
    return replaced;
}
