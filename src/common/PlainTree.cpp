#include "PlainTree.h"

#include <QFile>
#include <QList>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

bool refuse(QString* reason, const QByteArray& path, const char* why)
{
    if (reason)
        *reason =
            QString::fromLatin1(path.toPercentEncoding("/")) + QStringLiteral(": ") + QLatin1String(why);
    return false;
}

#ifdef Q_OS_UNIX

// Names of one folder, read whole so that no descriptor stays open while the
// walk goes deeper.
bool listFolder(int root, const QByteArray& relative, QList<QByteArray>* names)
{
    const int fd = ::openat(root, relative.isEmpty() ? "." : relative.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->append(QByteArray(entry->d_name));
    }
    ::closedir(listing);
    return true;
}

bool checkFolder(int root, const QByteArray& relative, QString* reason, int maxPathBytes, bool* unreadable)
{
    QList<QByteArray> names;
    if (!listFolder(root, relative, &names))
        return refuse(reason, relative, "cannot be listed");
    for (const QByteArray& name : qAsConst(names)) {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        if (QFile::encodeName(QFile::decodeName(name)) != name)
            return refuse(reason, path, "name not valid in the file name encoding");
        if (path.size() > maxPathBytes)
            return refuse(reason, path, "path too long");
        struct stat info;
        if (::fstatat(root, path.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return refuse(reason, path, "cannot be examined");
        if (S_ISLNK(info.st_mode))
            return refuse(reason, path, "symbolic link");
        // Modes, not access(): as root every file reads, for the user who
        // saves later it may not.
        const mode_t needed = S_ISDIR(info.st_mode) ? (S_IRUSR | S_IWUSR | S_IXUSR) : S_IRUSR;
        if (unreadable && (S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) && (info.st_mode & needed) != needed) {
            *unreadable = true;
            return refuse(reason, path, "cannot be read");
        }
        if (S_ISDIR(info.st_mode)) {
            if (!checkFolder(root, path, reason, maxPathBytes, unreadable))
                return false;
        } else if (!S_ISREG(info.st_mode)) {
            return refuse(reason, path, "special file");
        } else if (info.st_nlink != 1) {
            return refuse(reason, path, "hard link");
        }
    }
    return true;
}

#endif

} // namespace

namespace {
TreeFault walk(const QString& root, QString* reason, int maxPathBytes, bool* unreadable)
{
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        refuse(reason, QFile::encodeName(root), "not a folder");
        return TreeFault::NotPlain;
    }
    const bool plain = checkFolder(fd, QByteArray(), reason, maxPathBytes, unreadable);
    ::close(fd);
    if (plain)
        return TreeFault::None;
    return unreadable && *unreadable ? TreeFault::Unreadable : TreeFault::NotPlain;
#else
    Q_UNUSED(root);
    Q_UNUSED(reason);
    Q_UNUSED(maxPathBytes);
    Q_UNUSED(unreadable);
    return TreeFault::None;
#endif
}
} // namespace

bool isPlainTree(const QString& root, QString* reason, int maxPathBytes)
{
    return walk(root, reason, maxPathBytes, nullptr) == TreeFault::None;
}

TreeFault treeFault(const QString& root, QString* reason, int maxPathBytes)
{
    bool unreadable = false;
    return walk(root, reason, maxPathBytes, &unreadable);
}
