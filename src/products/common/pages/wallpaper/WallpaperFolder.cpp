/*
 * Static helpers around the wallpaper folder under tmpDir that keep no state between calls. They
 * put back the product's default pictures, list the pictures with the defaults first, and name a
 * chosen picture's copy by the time it was chosen. They also pass a package's pictures to the
 * left-out check while it is being opened.
 */
#include "WallpaperFolder.h"

#include "AppGlobals.h"
#include "Log.h"
#include "RefusedPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString WallpaperFolder::path()
{
    return tmpDir + QStringLiteral("/wallpaper");
}

void WallpaperFolder::addMissingDefaults(const QString& folder, const QList<WallpaperDefault>& defaults)
{
    for (const WallpaperDefault& d : defaults) {
        const QString target = folder + QLatin1Char('/') + d.name;
        // A symbolic link counts as present even when it points nowhere, so it is never replaced
        // by a copy.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // A copy of an installed, read-only picture would otherwise be read-only.
        if (QFile::copy(d.source, target))
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        else
            qCWarning(lcProducts) << "default wallpaper missing:" << d.source;
    }
}

QStringList WallpaperFolder::pictures(const QString& folder, const QStringList& defaultNames)
{
    // Defaults come first in profile order, even when their files are absent. The folder's other
    // files follow in sorted order, and a file named like a default is not listed twice.
    QStringList list = defaultNames;
    const QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        if (!defaultNames.contains(f))
            list << f;
    }
    return list;
}

QString WallpaperFolder::copyName(const QString& chosenPath, const QDateTime& when)
{
    // The stamp has 17 digits, down to the millisecond; a chosen file without a suffix gets the
    // stamp alone.
    const QString stamp = when.toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    const QString suffix = QFileInfo(chosenPath).suffix();
    return suffix.isEmpty() ? stamp : stamp + QLatin1Char('.') + suffix;
}

void WallpaperFolder::tellLeftOut(const QString& folder, const QStringList& names)
{
    // A default picture that is not there is no picture of the package.
    QStringList files;
    for (const QString& name : names) {
        const QString file = folder + QLatin1Char('/') + name;
        // Only names that are regular files right now are passed on, as full paths.
        if (QFileInfo(file).isFile())
            files << file;
    }
    RefusedPicturesAtOpen::judgeLeftOut(QStringLiteral("wallpaper"), files);
}
