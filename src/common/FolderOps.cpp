#include "FolderOps.h"

#include "AppGlobals.h"
#include "SaveProblem.h"
#include "SystemReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX

namespace {

// Opens folder name inside the folder at parent, giving the owner full rights
// on it first when it lacks them (an unpacked package sets its own modes).
int openFolderAt(int parent, const char* name, mode_t mode)
{
    if ((mode & S_IRWXU) != S_IRWXU)
        ::fchmodat(parent, name, (mode & 07777) | S_IRWXU, 0);
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Lists the folder open at fd once: what is no folder is removed at once,
// the subfolders (with their modes) are added to subfolders. False when an
// entry could not be examined or removed.
bool emptyOfFiles(int fd, QList<QPair<QByteArray, mode_t>>* subfolders)
{
    // A separate descriptor for the listing: readdir moves its offset.
    DIR* listing = ::fdopendir(::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return false;
    bool ok = true;
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat child;
        if (::fstatat(fd, name, &child, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            ok = false;
            break;
        }
        if (S_ISDIR(child.st_mode)) {
            subfolders->append({QByteArray(name), child.st_mode});
        } else if (::unlinkat(fd, name, 0) != 0) {
            ok = false;
            break;
        }
    }
    ::closedir(listing);
    return ok;
}

} // namespace

// QDir::removeRecursively lists through QString and silently skips names the
// locale cannot decode, and it builds full paths that may exceed PATH_MAX.
// This walk works on byte names relative to one open folder at a time: it
// lists each folder once (removing its files), keeps the names of its
// subfolders, descends into them one by one and climbs back through ".." once
// a folder is empty. So it keeps one descriptor open however deep the tree
// goes, and a folder of many thousand subfolders is read once, not once per
// subfolder. It stops at the first entry it cannot remove.
bool removeDir(const QString& path)
{
    const QByteArray root = QFile::encodeName(path);
    struct stat info;
    if (::lstat(root.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(root.constData()) == 0;

    int folder = openFolderAt(AT_FDCWD, root.constData(), info.st_mode);
    if (folder < 0)
        return false;
    // Per folder between root and the current one: the subfolders still to
    // remove, and the name of the one entered last.
    struct Level
    {
        QList<QPair<QByteArray, mode_t>> subfolders;
        QByteArray entered;
    };
    QList<Level> levels{Level()};
    if (!emptyOfFiles(folder, &levels.last().subfolders)) {
        ::close(folder);
        return false;
    }
    for (;;) {
        Level& level = levels.last();
        if (!level.subfolders.isEmpty()) {
            const QPair<QByteArray, mode_t> next = level.subfolders.takeLast();
            const int child = openFolderAt(folder, next.first.constData(), next.second);
            ::close(folder);
            if (child < 0)
                return false;
            folder = child;
            level.entered = next.first;
            levels.append(Level());
            if (!emptyOfFiles(folder, &levels.last().subfolders)) {
                ::close(folder);
                return false;
            }
            continue;
        }
        // The current folder is empty.
        levels.removeLast();
        if (levels.isEmpty()) {
            ::close(folder);
            return ::rmdir(root.constData()) == 0;
        }
        const int parent = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        if (parent < 0)
            return false;
        folder = parent;
        if (::unlinkat(folder, levels.last().entered.constData(), AT_REMOVEDIR) != 0) {
            ::close(folder);
            return false;
        }
    }
}

#else

bool removeDir(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    return QDir(path).removeRecursively();
}

#endif

bool sameFileContent(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (!ia.isFile() || !ib.isFile())
        return false;
    if (ia.canonicalFilePath() == ib.canonicalFilePath())
        return true;
    if (ia.size() != ib.size())
        return false;
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 64 * 1024;
    while (!fa.atEnd()) {
        if (fa.read(chunk) != fb.read(chunk))
            return false;
    }
    return true;
}

bool makeOwnFolder(const QString& path, OwnFolder mode, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    // The first failure's errno, 0 while all went well.
    int failure = 0;
    const auto failed = [&failure] { failure = errno ? errno : EACCES; };
    struct stat info;
    errno = 0;
    bool there = ::lstat(name.constData(), &info) == 0;
    if (!there && errno != ENOENT)
        failed();
    if (!failure && there && (!S_ISDIR(info.st_mode) || mode == OwnFolder::Empty)) {
        // A link goes as a link: removeDir never follows one.
        errno = 0;
        if (removeDir(path))
            there = false;
        else
            failed();
    }
    errno = 0;
    if (!failure && !there && ::mkdir(name.constData(), 0777) != 0)
        failed();
    // Whatever raced in meanwhile, only a folder of its own will do.
    errno = 0;
    if (!failure && (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))) {
        if (!errno)
            errno = EEXIST;
        failed();
    }
    if (failure && error)
        *error = systemReason(failure);
    return !failure;
}

QString scratchFor(const QString& target)
{
    QString why;
    const QString place = tmpScratchDir + QLatin1Char('/') + QFileInfo(target).fileName();
    if (makeOwnFolder(tmpScratchDir, OwnFolder::Keep, &why)) {
        errno = 0;
        if (removeDir(place))
            return place;
        why = systemReason(errno ? errno : EACCES);
    }
    SaveProblem::refuse(QCoreApplication::translate("FolderOps", "The program's folder %1 cannot be made: %2")
                            .arg(QFileInfo(tmpScratchDir).absoluteFilePath(), why));
    return QString();
}

void dropScratch()
{
    removeDir(tmpScratchDir);
}
