#include "LastPackageTree.h"

#include "Archiver.h"
#include "ChosenCustFile.h"
#include "FolderOps.h"
#include "Log.h"
#include "PackageRules.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include <algorithm>

namespace {

QAtomicInt nextStore;

const QDir::Filters kEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// What one archiver run is given to unpack at most, in bytes of names: well
// inside what a command line may hold.
constexpr int kNamesPerRun = 128 * 1024;

// Copies the files and folders of src into dst, hidden ones too, links left
// out; false when one could not be copied.
bool copyWhole(const QString& src, const QString& dst)
{
    if (!QDir().mkpath(dst))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(src).entryInfoList(kEntries);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString to = dst + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            ok = copyWhole(entry.filePath(), to) && ok;
        else
            ok = QFile::copy(entry.filePath(), to) && ok;
    }
    return ok;
}

FileDigest digestOf(const QString& path)
{
    FileDigest digest;
    QFile file(path);
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (file.open(QIODevice::ReadOnly) && md5.addData(&file)) {
        digest.size = file.size();
        digest.md5 = md5.result();
    }
    return digest;
}

bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return removeDir(path);
    return QFile::remove(path) || !(info.exists() || info.isSymLink());
}

int depth(const QString& path)
{
    return path.count(QLatin1Char('/'));
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Lists a tree for LastPackageTree::list, one open folder at a time.
struct TreeLister
{
    LastPackageTree::Listing& out;
    const LastPackageTree::Listing* previous;
    qint64 trustBefore; // a folder's entries older than this, unchanged since previous, are as it listed them

    // Lists the folder open at fd (and closes it), at relative, whose names
    // are read again when read, else taken from previous.
    void folder(int fd, const QByteArray& relative, bool read, int depth)
    {
        QList<QByteArray> names;
        if (read) {
            DIR* listing = ::fdopendir(::dup(fd));
            if (listing) {
                while (const dirent* entry = ::readdir(listing)) {
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        names << QByteArray(entry->d_name);
                }
                ::closedir(listing);
            }
        } else {
            names = previous->names.value(relative);
        }
        QList<QByteArray> kept;
        for (const QByteArray& name : qAsConst(names)) {
            struct stat info;
            if (::fstatat(fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(info.st_mode))
                continue;
            const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
            const QString key = QFile::decodeName(path);
            LastPackageTree::Stamp stamp;
            stamp.folder = S_ISDIR(info.st_mode);
            if (stamp.folder) {
                stamp.entries = nanoseconds(info.st_mtim);
                stamp.node = quint64(info.st_ino);
            } else {
                stamp.size = info.st_size;
                stamp.modified = nanoseconds(info.st_mtim);
                stamp.changed = nanoseconds(info.st_ctim);
            }
            out.stamps.insert(key, stamp);
            kept << name;
            if (!stamp.folder || depth > PackageRules::kMaxDepth)
                continue;
            const LastPackageTree::Stamp before =
                previous ? previous->stamps.value(key) : LastPackageTree::Stamp();
            const bool unchanged = previous && before.folder && before.node == stamp.node &&
                                   before.entries == stamp.entries && stamp.entries < trustBefore &&
                                   previous->names.contains(path);
            if (unchanged && previous->names.value(path).isEmpty()) {
                out.names.insert(path, {});
                continue;
            }
            const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0)
                this->folder(child, path, !unchanged, depth + 1);
        }
        ::close(fd);
        out.names.insert(relative, kept);
    }
};

} // namespace

LastPackageTree::LastPackageTree(QString tree, const QString& store)
    : m_tree(std::move(tree)), m_base(store),
      m_store(store + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid()) +
              QLatin1Char('-') + QString::number(nextStore.fetchAndAddRelaxed(1)))
{
}

bool LastPackageTree::ready(QString* error) const
{
    QString why;
    if (makeOwnFolder(m_base, OwnFolder::Keep, &why) && makeOwnFolder(m_store, OwnFolder::Keep, &why))
        return true;
    qCWarning(lcCommon).noquote() << "cannot make" << m_store << why;
    if (error)
        *error = why;
    return false;
}

void LastPackageTree::removeStale() const
{
    // Listed only once it is a folder of the program's own: through a link,
    // what another folder holds would go.
    if (!makeOwnFolder(m_base, OwnFolder::Keep))
        return;
    const QString own = QFileInfo(m_store).fileName();
    const QFileInfoList entries = QDir(m_base).entryInfoList(kEntries);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() != own && !removeEntry(entry.filePath()))
            qCWarning(lcCommon) << "cannot remove" << entry.filePath();
    }
}

QString LastPackageTree::packagePath() const
{
    return m_store + QStringLiteral("/package");
}

QString LastPackageTree::treeCopyPath() const
{
    return m_store + QStringLiteral("/tree");
}

QString LastPackageTree::scratchPath() const
{
    return m_store + QStringLiteral("/undo");
}

QString LastPackageTree::receivingPath() const
{
    return m_store + QStringLiteral("/received");
}

QString LastPackageTree::readyToReceive(QString* error)
{
    if (!ready(error))
        return QString();
    dropReceived();
    return receivingPath();
}

LastPackageTree::Received LastPackageTree::receive(const ChosenCustFile& custFile)
{
    // The user's file may be written again, or moved, at any time: a copy of
    // our own, put in place whole or not at all.
    Received received;
    const QString fresh = receivingPath() + QStringLiteral(".new");
    if (readyToReceive(&received.copy.error).isEmpty()) {
        received.copy.fault = ChosenCustFile::Copy::Fault::Target;
        return received;
    }
    QFile::remove(fresh);
    received.copy = custFile.copyTo(fresh);
    if (received.copy.ok() && !QFile::rename(fresh, receivingPath())) {
        received.copy.fault = ChosenCustFile::Copy::Fault::Target;
        received.copy.error = QFile(fresh).errorString();
    }
    if (!received.copy.ok()) {
        QFile::remove(fresh);
        qCWarning(lcCommon).noquote()
            << "cannot copy" << custFile.path() << "to" << receivingPath() << received.copy.error;
        return received;
    }
    received.path = receivingPath();
    return received;
}

void LastPackageTree::dropReceived() const
{
    if (makeOwnFolder(m_base, OwnFolder::Keep))
        QFile::remove(receivingPath());
}

bool LastPackageTree::takeReceived(const FileDigest& digest)
{
    forgetPackage();
    m_recent = list();
    if (!ready()) {
        dropReceived();
        return false;
    }
    // What a save without a package kept is of no use any more.
    removeDir(treeCopyPath());
    QFile::remove(packagePath());
    if (!digest.ok() || !QFile::rename(receivingPath(), packagePath())) {
        qCWarning(lcCommon) << "cannot keep" << receivingPath() << "as the last package";
        dropReceived();
        return false;
    }
    m_packageDigest = digest;
    m_hasPackage = true;
    return true;
}

bool LastPackageTree::takePackage(const QString& custFile)
{
    const ChosenCustFile file(custFile);
    const Received received = receive(file);
    if (received.copy.ok())
        return takeReceived(received.copy.digest);
    forgetPackage();
    return false;
}

bool LastPackageTree::keep()
{
    if (m_kept)
        return true;
    if (m_hasPackage) {
        m_kept = true;
        return true;
    }
    if (!ready())
        return false;
    removeDir(treeCopyPath());
    if (!copyWhole(m_tree, treeCopyPath())) {
        qCWarning(lcCommon) << "cannot keep a copy of" << m_tree << "in" << treeCopyPath();
        removeDir(treeCopyPath());
        return false;
    }
    m_kept = true;
    return true;
}

void LastPackageTree::drop()
{
    forgetPackage();
    treeReplaced();
    // Its own folder only: a page deleted late must not take its successor's.
    // Reached through the folder of all of them only once that is the
    // program's own.
    if (!makeOwnFolder(m_base, OwnFolder::Keep) || !removeDir(m_store))
        qCWarning(lcCommon) << "cannot remove" << m_store;
}

LastPackageTree::Listing LastPackageTree::list(const Listing* previous) const
{
    // Once before and once after each page's save: of a tree of thousands of
    // folders that no page touches, only the folders written to are read.
    Listing out;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    out.takenAt = nanoseconds(now);
    const int fd =
        ::open(QFile::encodeName(m_tree).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        TreeLister{out, previous, previous ? previous->takenAt - 1000000000 : 0}.folder(fd, QByteArray(),
                                                                                        true, 1);
    return out;
}

LastPackageTree::Listing LastPackageTree::listAgain()
{
    m_recent = list(m_recent.takenAt != 0 ? &m_recent : nullptr);
    return m_recent;
}

QString LastPackageTree::pathInTree(const QString& path) const
{
    const QString root = QDir::cleanPath(QFileInfo(m_tree).absoluteFilePath());
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!full.startsWith(root + QLatin1Char('/')))
        return QString();
    return full.mid(root.size() + 1);
}

QSet<QString> LastPackageTree::changedPaths(const Listing& before, const Listing& after)
{
    QSet<QString> out;
    for (auto it = before.stamps.cbegin(); it != before.stamps.cend(); ++it) {
        const auto now = after.stamps.constFind(it.key());
        if (now == after.stamps.cend() || *now != *it)
            out.insert(it.key());
    }
    for (auto it = after.stamps.cbegin(); it != after.stamps.cend(); ++it) {
        if (!before.stamps.contains(it.key()))
            out.insert(it.key());
    }
    return out;
}

bool LastPackageTree::unpackPaths(const QStringList& paths, const QString& folder) const
{
    // Names, not patterns: a "*" or "[" in a name matches only itself. A
    // folder named brings what it holds, so what lies below one is not named
    // again.
    QStringList names;
    for (const QString& path : paths) {
        if (names.isEmpty() || !path.startsWith(names.last() + QLatin1Char('/')))
            names << path;
    }
    int start = 0;
    while (start < names.size()) {
        QStringList run;
        int bytes = 0;
        while (start < names.size() && (run.isEmpty() || bytes + names.at(start).size() * 3 < kNamesPerRun)) {
            bytes += names.at(start).size() * 3;
            run << names.at(start++);
        }
        if (!extractArchive(packagePath(), folder, run, 120000, QStringLiteral("zip")).ok)
            return false;
    }
    return true;
}

LastPackageTree::PutBack LastPackageTree::putBack(const QSet<QString>& paths) const
{
    if (!m_kept)
        return PutBack::NothingKept;
    if (!ready())
        return PutBack::Failed;
    QStringList ordered(paths.cbegin(), paths.cend());
    // Parents before what they hold.
    const auto parentsFirst = [&ordered] {
        std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
            return depth(a) != depth(b) ? depth(a) < depth(b) : a < b;
        });
    };
    if (!m_hasPackage) {
        parentsFirst();
        // What the copy lacks leaves the tree: a copy gone must not pass
        // for one that lacks everything.
        const QFileInfo copy(treeCopyPath());
        const bool copied = copy.isDir() && !copy.isSymLink();
        return copied && putBackFrom(treeCopyPath(), ordered) ? PutBack::Done : PutBack::Failed;
    }
    // Another package's files must never pass for the last one's.
    if (digestOf(packagePath()) != m_packageDigest) {
        qCWarning(lcCommon) << packagePath() << "is no longer the package kept";
        return PutBack::Changed;
    }
    // Only what is put back is unpacked, into a folder of its own.
    std::sort(ordered.begin(), ordered.end());
    const QString scratch = scratchPath();
    bool ok = makeOwnFolder(scratch, OwnFolder::Empty) && unpackPaths(ordered, scratch);
    if (ok) {
        parentsFirst();
        ok = putBackFrom(scratch, ordered);
    } else {
        qCWarning(lcCommon) << "cannot unpack" << paths << "from" << packagePath();
    }
    removeDir(scratch);
    return ok ? PutBack::Done : PutBack::Failed;
}

bool LastPackageTree::putBackFrom(const QString& keptRoot, const QStringList& ordered) const
{
    // Parents before their entries; what leaves goes deepest first.
    bool ok = true;
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        const QFileInfo kept(keptRoot + QLatin1Char('/') + *it);
        if (!kept.exists() && !kept.isSymLink())
            ok = removeEntry(m_tree + QLatin1Char('/') + *it) && ok;
    }
    for (const QString& path : ordered) {
        const QFileInfo kept(keptRoot + QLatin1Char('/') + path);
        const QString target = m_tree + QLatin1Char('/') + path;
        if (kept.isSymLink() || !kept.exists())
            continue;
        const QFileInfo now(target);
        if (kept.isDir()) {
            if ((now.exists() || now.isSymLink()) && (!now.isDir() || now.isSymLink()))
                ok = removeEntry(target) && ok;
            ok = QDir().mkpath(target) && ok;
            continue;
        }
        if (now.exists() || now.isSymLink())
            ok = removeEntry(target) && ok;
        ok = QFile::copy(kept.filePath(), target) && ok;
    }
    if (!ok)
        qCWarning(lcCommon) << "cannot put back all of" << ordered << "from" << keptRoot;
    return ok;
}
