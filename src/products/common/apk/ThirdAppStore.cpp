/*
 * Keeps imported APK files in the working tree's apk folder, and moves the files of removed
 * entries to a park folder and back. store copies a source in under a name derived from it,
 * passing over names that hold different content in either folder. park and restore move one file
 * between the folders through moveReplacing, and removeParked empties the park folder. Every name
 * given from outside is checked with isSafeFileName before any file is touched.
 */
#include "ThirdAppStore.h"

#include "AppGlobals.h"
#include "FolderOps.h"
#include "Log.h"
#include "SafeName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kApk = QStringLiteral(".apk");

// The one move of this store: the target is replaced explicitly, and the
// source goes only once the target is really there.
bool moveReplacing(const QString& from, const QString& to)
{
    // A missing source changes nothing, so an existing target is never removed without a file to
    // take its place.
    if (!QFileInfo(from).isFile())
        return false;
    if (QFileInfo::exists(to) && !QFile::remove(to)) {
        qCWarning(lcProducts) << "cannot replace" << to;
        return false;
    }
    // A rename can fail, for instance across file systems; copying and then removing the source
    // gives the same result, and the source stays if the copy fails.
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to)) {
        qCWarning(lcProducts) << "cannot move" << from << "to" << to;
        return false;
    }
    QFile::remove(from);
    return true;
}

bool usable(const QString& fileName)
{
    if (isSafeFileName(fileName))
        return true;
    qCWarning(lcProducts) << "APK name refused:" << fileName;
    return false;
}
} // namespace

QString ThirdAppStore::apkFolder()
{
    return tmpDir + QStringLiteral("/apk");
}

QString ThirdAppStore::parkFolder()
{
    return tmpDir + QStringLiteral("/apkTmp");
}

QString ThirdAppStore::fileNameOf(const QString& apkName)
{
    // For example, "game" gives "game.apk", while "game.apk.bak" stays as it is because it already
    // holds ".apk".
    return apkName.contains(kApk) ? apkName : apkName + kApk;
}

QString ThirdAppStore::entryNameOf(const QString& fileName)
{
    QString name = fileName;
    // Every occurrence is removed: "a.apk.apk" gives "a".
    return name.remove(kApk);
}

QString ThirdAppStore::store(const QString& sourcePath, QString* error)
{
    const QString entry = entryNameOf(QFileInfo(sourcePath).fileName());
    if (!QFileInfo(sourcePath).isFile() || !isSafeFileName(entry) || !isSafeFileName(entry + kApk)) {
        *error = QStringLiteral("%1 is no file that can be stored").arg(sourcePath);
        return QString();
    }
    QDir().mkpath(apkFolder());
    // The names tried are "entry.apk", then "entry_2.apk", "entry_3.apk" and so on. For example,
    // when apk/game.apk holds other content and nothing is parked under that name, a source
    // game.apk lands as game_2.apk.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? entry + kApk : QStringLiteral("%1_%2.apk").arg(entry).arg(n);
        const QString target = apkFolder() + QLatin1Char('/') + name;
        const QString parked = parkFolder() + QLatin1Char('/') + name;
        // A parked file of that name still belongs to an entry that may come back.
        if (QFileInfo::exists(parked) && !sameFileContent(parked, sourcePath))
            continue;
        if (QFileInfo::exists(target)) {
            if (sameFileContent(target, sourcePath))
                return name;
            continue;
        }
        if (!QFile::copy(sourcePath, target)) {
            // Whatever the failed copy left behind is removed, so that a later call finds no
            // target of that name.
            QFile::remove(target);
            *error = QStringLiteral("cannot copy %1 to %2").arg(sourcePath, target);
            return QString();
        }
        return name;
    }
}

bool ThirdAppStore::park(const QString& fileName)
{
    if (!usable(fileName))
        return false;
    QDir().mkpath(parkFolder());
    return moveReplacing(apkFolder() + QLatin1Char('/') + fileName,
                         parkFolder() + QLatin1Char('/') + fileName);
}

bool ThirdAppStore::restore(const QString& fileName)
{
    if (!usable(fileName))
        return false;
    const QString target = apkFolder() + QLatin1Char('/') + fileName;
    const QString parked = parkFolder() + QLatin1Char('/') + fileName;
    // The folder is made only for a file to move: an Open restores every
    // imported application of the menu, thousands in a large package.
    if (QFileInfo(parked).isFile()) {
        QDir().mkpath(apkFolder());
        moveReplacing(parked, target);
    }
    // This is also true when the file already lay in apk and nothing was parked.
    return QFileInfo(target).isFile();
}

void ThirdAppStore::removeParked()
{
    removeDir(parkFolder());
}
