#include "HttpdSnapshotCache.h"

#ifdef Q_OS_LINUX
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Inode, size and both change times: an in-place write or cut changes the
// change time, a replacement by rename the inode. Empty for no regular file.
QByteArray stampOf(int descriptor, qint64* size = nullptr)
{
    struct stat info
    {
    };
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return QByteArray();
    if (size)
        *size = info.st_size;
    const qint64 fields[] = {qint64(info.st_dev),          qint64(info.st_ino),
                             qint64(info.st_size),         qint64(info.st_mtim.tv_sec),
                             qint64(info.st_mtim.tv_nsec), qint64(info.st_ctim.tv_sec),
                             qint64(info.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

// A file for a copy that no one else can reach: an unnamed file in folder,
// which the system sends from its page cache as fast as the original, or
// else a memory file that is sealed once written.
int privateFile(const QString& folder, bool* sealable)
{
    const int unnamed = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    *sealable = unnamed < 0;
    return unnamed >= 0 ? unnamed : ::memfd_create("httpd-snapshot", MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

// Once written, the copy is only ever read: a memory file is sealed, and an
// unnamed file is kept open for reading alone.
bool freezeFile(int* descriptor, bool sealable)
{
    if (sealable)
        return ::fcntl(*descriptor, F_ADD_SEALS, F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) ==
               0;
    const int readOnly = ::open(QByteArray("/proc/self/fd/" + QByteArray::number(*descriptor)).constData(),
                                O_RDONLY | O_CLOEXEC);
    if (readOnly >= 0) {
        ::close(*descriptor);
        *descriptor = readOnly;
    }
    return true;
}

// Copies the file's first size bytes inside the system to a private copy in
// folder; null when any step fails.
std::shared_ptr<HttpdSnapshotCache::Snapshot> freeze(const QString& folder, int source, qint64 size,
                                                     const QByteArray& stamp)
{
    auto snapshot = std::make_shared<HttpdSnapshotCache::Snapshot>();
    bool sealable = false;
    snapshot->descriptor = privateFile(folder, &sealable);
    if (snapshot->descriptor < 0)
        return nullptr;
    snapshot->size = size;
    snapshot->stamp = stamp;
    off_t offset = 0;
    while (offset < snapshot->size) {
        const ssize_t copied =
            ::sendfile(snapshot->descriptor, source, &offset, size_t(snapshot->size - offset));
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            return nullptr; // cut short meanwhile, or unreadable
    }
    return freezeFile(&snapshot->descriptor, sealable) ? snapshot : nullptr;
}
} // namespace

HttpdSnapshotCache::Snapshot::~Snapshot()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

qint64 HttpdSnapshotCache::Snapshot::read(qint64 offset, char* data, qint64 count) const
{
    for (;;) {
        const ssize_t got = ::pread(descriptor, data, size_t(count), off_t(offset));
        if (got >= 0 || errno != EINTR)
            return qint64(got);
    }
}

std::shared_ptr<const HttpdSnapshotCache::Snapshot> HttpdSnapshotCache::take(const QString& name,
                                                                             int fileDescriptor)
{
    qint64 size = 0;
    const QByteArray stamp = stampOf(fileDescriptor, &size);
    if (stamp.isEmpty())
        return nullptr;
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<const Snapshot>& kept = m_snapshots[name];
    if (kept && kept->stamp == stamp)
        return kept;
    auto snapshot = freeze(QFileInfo(name).absolutePath(), fileDescriptor, size, stamp);
    // A file written while it was copied may be mixed; it is not frozen in that state.
    if (!snapshot || stampOf(fileDescriptor) != stamp) {
        m_snapshots.remove(name);
        return nullptr;
    }
    kept = snapshot;
    return kept;
}
#else
HttpdSnapshotCache::Snapshot::~Snapshot() = default;

qint64 HttpdSnapshotCache::Snapshot::read(qint64, char*, qint64) const
{
    return -1;
}

std::shared_ptr<const HttpdSnapshotCache::Snapshot> HttpdSnapshotCache::take(const QString&, int)
{
    return nullptr;
}
#endif

void HttpdSnapshotCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_snapshots.clear();
}
