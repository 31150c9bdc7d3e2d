/*
 * Opens a chosen path once without blocking, tells what it is by fstat (or by stat when it cannot
 * be opened at all), and reads only the 20-byte header to decide whether a regular file can be a
 * package. The constructor keeps the descriptor open only for a regular file. Both copyTo
 * overloads then read through that descriptor with pread from offset zero. The path overload makes
 * the target exclusively and delegates the reading, writing and MD5 to the descriptor overload,
 * removing the target again on any failure.
 */
#include "ChosenCustFile.h"

#include "SystemReason.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Size of the one buffer each copy allocates and of each pread; the last read is shorter.
constexpr qint64 kChunk = 256 * 1024;

// Reached only for modes that are not regular files; anything not a folder, pipe or socket is
// named a device.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ChosenCustFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ChosenCustFile", "a named pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ChosenCustFile", "a socket");
    return QCoreApplication::translate("ChosenCustFile", "a device");
}

// Writes all of data to out; false, with errno set, when it cannot.
bool writeAll(int out, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(out, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write that moves nothing for a nonzero size would loop forever, so it is reported as a
        // full disk.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

ChosenCustFile::ChosenCustFile(const QString& path) : m_path(path)
{
    // Without O_NONBLOCK, opening a pipe waits for a writer, for good.
    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
        const int reason = errno;
        // A socket cannot be opened at all: it is told for what it is.
        if (m_fd >= 0 || ::stat(name.constData(), &info) != 0 || S_ISREG(info.st_mode)) {
            m_error = systemReason(reason);
            return;
        }
    }
    // info comes from fstat on the open descriptor, or from stat when open failed.
    if (!S_ISREG(info.st_mode)) {
        m_verdict = Verdict::NotAFile;
        m_error = kindOf(info.st_mode);
        if (m_fd >= 0)
            ::close(m_fd);
        // With the descriptor gone, canCopy is false for every non-regular entry.
        m_fd = -1;
        return;
    }
    // A regular file never blocks: it is read as any other from here on.
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags != -1)
        ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
    m_size = info.st_size;
    uchar header[kHeaderSize];
    // A file shorter than the header is not read: got stays 0, so it is judged NotAPackage yet can
    // still be copied.
    const ssize_t got = m_size >= kHeaderSize ? ::pread(m_fd, header, kHeaderSize, 0) : 0;
    if (got < 0) {
        m_error = systemReason(errno);
        return;
    }
    const qint64 zipSize = m_size - kHeaderSize;
    // Example: a 1,020-byte file whose first four bytes read 1000 as little-endian gives zipSize
    // 1,020 - 20 = 1,000 and is a Package; any length above kMaxZipBytes is refused whatever the
    // header says.
    m_verdict = got == kHeaderSize && zipSize <= kMaxZipBytes && qFromLittleEndian<quint32>(header) == zipSize
                    ? Verdict::Package
                    : Verdict::NotAPackage;
}

ChosenCustFile::~ChosenCustFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

ChosenCustFile::Copy ChosenCustFile::copyTo(const QString& target) const
{
    Copy copy;
    if (!canCopy()) {
        copy.fault = Copy::Fault::Source;
        copy.error = m_error;
        return copy;
    }
    const QByteArray name = QFile::encodeName(target);
    // O_EXCL makes an existing file or link at target a Target fault; it is never overwritten or
    // followed.
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        copy.fault = Copy::Fault::Target;
        copy.error = systemReason(errno);
        return copy;
    }
    copy = copyTo(out);
    // A close error counts only when the copy had succeeded, so an earlier fault's reason is kept.
    if (::close(out) != 0 && copy.ok()) {
        copy.fault = Copy::Fault::Target;
        copy.error = systemReason(errno);
    }
    // Reached only after this call created the file, so only its own partial copy is removed.
    if (!copy.ok())
        ::unlink(name.constData());
    return copy;
}

ChosenCustFile::Copy ChosenCustFile::copyTo(int out) const
{
    Copy copy;
    if (!canCopy()) {
        copy.fault = Copy::Fault::Source;
        copy.error = m_error;
        return copy;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    qint64 done = 0;
    // Copies only up to the length seen at judgement: a file that grew meanwhile is cut there, one
    // that shrank gives a read of 0 and a Source fault.
    while (done < m_size) {
        const ssize_t got = ::pread(m_fd, buffer.data(), size_t(qMin(kChunk, m_size - done)), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copy.fault = Copy::Fault::Source;
            copy.error = got < 0 ? systemReason(errno)
                                 : QCoreApplication::translate("ChosenCustFile",
                                                               "the file became shorter while it was read");
            return copy;
        }
        if (!writeAll(out, buffer.constData(), got)) {
            copy.fault = Copy::Fault::Target;
            copy.error = systemReason(errno);
            return copy;
        }
        // Hashes exactly the bytes just written, so the digest describes the copy and not a later
        // read.
        md5.addData(buffer.constData(), int(got));
        done += got;
    }
    // On success done equals m_size.
    copy.digest.size = done;
    copy.digest.md5 = md5.result();
    return copy;
}
