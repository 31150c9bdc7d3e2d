#include "FolderOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QDir::Filters kFileFilter = QDir::Files | QDir::NoSymLinks;
const QDir::Filters kDirFilter = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;

void copyContent(const QString& src, const QString& dst, bool makeSubfolders)
{
    QDir source(src);
    if (QFileInfo(src).isSymLink())
        return;
    const QStringList files = source.entryList(kFileFilter);
    for (const QString& n : files)
        QFile::copy(src + QLatin1Char('/') + n, dst + QLatin1Char('/') + n);
    const QStringList dirs = source.entryList(kDirFilter);
    for (const QString& n : dirs) {
        const QString from = src + QLatin1Char('/') + n;
        const QString to = dst + QLatin1Char('/') + n;
        if (makeSubfolders)
            QDir().mkdir(to);
        copyContent(from, to, makeSubfolders);
    }
}

// A copy into its own source would recurse until the path length gives out.
bool isInsideOrSame(const QString& dst, const QString& src)
{
    const QString d = QDir::cleanPath(QFileInfo(dst).absoluteFilePath());
    const QString s = QDir::cleanPath(QFileInfo(src).absoluteFilePath());
    return d == s || d.startsWith(s + QLatin1Char('/'));
}

} // namespace

void copyFolder(const QString& src, const QString& dst)
{
    if (isInsideOrSame(dst, src))
        return;
    QDir().mkdir(dst);
    copyContent(src, dst, true);
}

void copyDir(const QString& src, const QString& dst)
{
    if (!QFileInfo(dst).isDir() || isInsideOrSame(dst, src))
        return;
    copyContent(src, dst, true);
}

void removeDir(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        QFile::remove(path);
        return;
    }
    if (!info.exists())
        return;
    QDir dir(path);
    if (dir.rmdir(path))
        return;
    // removeRecursively removes links as links and takes hidden entries too.
    dir.removeRecursively();
}
