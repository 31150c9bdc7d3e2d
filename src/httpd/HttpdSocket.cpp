/*
 * Wraps the native socket calls so the same code runs on Windows and on POSIX systems. Helpers in
 * the anonymous namespace classify the last error. read, write, sendFile and accept retry on an
 * interrupt and map a would-block and other errors to the class's negative constants. A failed
 * read, write or sendFile marks the socket broken for good. close drains unread input so the peer
 * sees a normal end; abort closes with a zero linger so the peer sees a reset. The static helpers
 * work on bare descriptors.
 */
#include "HttpdSocket.h"

#include <QHostAddress>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cstddef>
#include <linux/tcp.h>
#include <sys/sendfile.h>
#endif

namespace {
#ifdef Q_OS_WIN
using Native = SOCKET;
bool wouldBlock()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
bool interrupted()
{
    // Windows reports no interrupted call here, so its loops never retry for this reason.
    return false;
}
bool outOfDescriptors()
{
    return WSAGetLastError() == WSAEMFILE || WSAGetLastError() == WSAENOBUFS;
}
constexpr int kShutdownSend = SD_SEND;
// Windows raises no broken-pipe signal on send, so no flag is needed there.
constexpr int kNoSignal = 0;
#else
using Native = int;
bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}
bool interrupted()
{
    return errno == EINTR;
}
bool outOfDescriptors()
{
    return errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
}
constexpr int kShutdownSend = SHUT_WR;
#ifdef MSG_NOSIGNAL
// Where MSG_NOSIGNAL exists, a send to a vanished peer fails with an error instead of raising
// SIGPIPE; elsewhere ignoreBrokenPipe has to block the signal.
constexpr int kNoSignal = MSG_NOSIGNAL;
#else
constexpr int kNoSignal = 0;
#endif
#endif
} // namespace

HttpdSocket::HttpdSocket(qintptr descriptor) : m_descriptor(descriptor) {}

HttpdSocket::~HttpdSocket()
{
    abort();
}

bool HttpdSocket::open()
{
#ifdef Q_OS_WIN
    u_long on = 1;
    return ::ioctlsocket(Native(m_descriptor), FIONBIO, &on) == 0;
#else
    const int flags = ::fcntl(int(m_descriptor), F_GETFL);
    int type = 0;
    socklen_t length = sizeof type;
    // The descriptor must take the non-blocking flag and answer SO_TYPE as a stream socket; a
    // descriptor that is no socket fails getsockopt, so open returns false.
    return flags != -1 && ::fcntl(int(m_descriptor), F_SETFL, flags | O_NONBLOCK) != -1 &&
           ::getsockopt(int(m_descriptor), SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
#endif
}

qint64 HttpdSocket::read(char* data, qint64 maxSize)
{
    for (;;) {
        // The length is passed as int, so one call reads at most 2^30 bytes: a 3 GiB maxSize still
        // reads at most 1 GiB.
        const auto got = ::recv(Native(m_descriptor), data, int(qMin<qint64>(maxSize, 1 << 30)), 0);
        if (got > 0)
            return got;
        if (got == 0) {
            m_inputEnded = true;
            return 0;
        }
        // failure returns 0 only for an interrupt, which loops to recv again; any other result
        // ends the call.
        if (const qint64 result = failure())
            return result;
    }
}

bool HttpdSocket::hasInput() const
{
#ifdef Q_OS_WIN
    u_long waiting = 0;
    return ::ioctlsocket(Native(m_descriptor), FIONREAD, &waiting) == 0 && waiting > 0;
#else
    int waiting = 0;
    return ::ioctl(int(m_descriptor), FIONREAD, &waiting) == 0 && waiting > 0;
#endif
}

void HttpdSocket::discardInput()
{
    char scratch[4096];
    // Stops at WouldBlock: only what has already arrived is drained, and nothing is waited for.
    while (!m_inputEnded) {
        const qint64 got = read(scratch, sizeof scratch);
        if (got == Failed)
            m_inputEnded = true; // reset: nothing more will come
        if (got < 0)
            return;
    }
}

qint64 HttpdSocket::write(const char* data, qint64 size)
{
    for (;;) {
        const auto taken = ::send(Native(m_descriptor), data, int(qMin<qint64>(size, 1 << 30)), kNoSignal);
        if (taken >= 0)
            return taken;
        if (const qint64 result = failure())
            return result;
    }
}

qint64 HttpdSocket::failure()
{
    if (interrupted())
        return 0;
    if (wouldBlock())
        return WouldBlock;
    m_broken = true;
    return Failed;
}

qint64 HttpdSocket::sendFile(int fileDescriptor, qint64* offset, qint64 count)
{
#ifdef Q_OS_LINUX
    for (;;) {
        // A local off_t is handed to the system, and *offset moves on only when bytes were sent.
        off_t at = off_t(*offset);
        const ssize_t sent = ::sendfile(int(m_descriptor), fileDescriptor, &at, size_t(count));
        if (sent >= 0) {
            *offset = at;
            return sent;
        }
        if (errno == EINTR)
            continue;
        // A socket buffer that is full for now is no failure; the caller waits until it can write.
        if (errno == EAGAIN)
            return WouldBlock;
        // The file's system or the socket's cannot do it; reading and writing still can.
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return Unsupported;
        m_broken = true;
        return Failed;
    }
#else
    Q_UNUSED(fileDescriptor)
    Q_UNUSED(offset)
    Q_UNUSED(count)
    return Unsupported;
#endif
}

void HttpdSocket::shutdownSend()
{
    if (m_descriptor >= 0)
        ::shutdown(Native(m_descriptor), kShutdownSend);
}

qint64 HttpdSocket::acknowledgedBytes() const
{
#ifdef Q_OS_LINUX
    tcp_info info{};
    socklen_t length = sizeof info;
    // The call can fill fewer bytes than tcp_info holds, so the acknowledged count is used only
    // when the returned length reaches past that field.
    if (m_descriptor < 0 || ::getsockopt(int(m_descriptor), IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return -1;
    return qint64(info.tcpi_bytes_acked);
#else
    return -1;
#endif
}

void HttpdSocket::close()
{
    if (m_descriptor < 0)
        return;
    // Input is drained first: unread input at close would make the system send a reset instead of
    // a normal end.
    discardInput();
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
}

void HttpdSocket::abort()
{
    if (m_descriptor < 0)
        return;
    // A linger that is on with a zero timeout makes the close drop unsent data and reset the
    // connection.
    linger reset{};
    reset.l_onoff = 1;
    reset.l_linger = 0;
    ::setsockopt(Native(m_descriptor), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset),
                 sizeof reset);
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
}

qint64 HttpdSocket::accept(qintptr listener)
{
    for (;;) {
#ifdef Q_OS_LINUX
        // accept4 sets non-blocking and close-on-exec in the same call, so the new descriptor is
        // never blocking.
        const int descriptor = ::accept4(int(listener), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
#else
        const Native descriptor = ::accept(Native(listener), nullptr, nullptr);
#endif
        if (descriptor != Native(-1))
            return qint64(descriptor);
        if (interrupted())
            continue;
        if (wouldBlock())
            return WouldBlock;
        // Running out of descriptors, such as EMFILE or WSAEMFILE, is told apart from other
        // failures.
        return outOfDescriptors() ? OutOfDescriptors : Failed;
    }
}

void HttpdSocket::widenBacklog(qintptr listener)
{
    // Listening again only changes the queue's length.
    ::listen(Native(listener), SOMAXCONN);
}

void HttpdSocket::ignoreBrokenPipe()
{
#ifndef Q_OS_WIN
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Blocked, the signal stays pending on this thread alone and dies with it.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
#endif
}

QHostAddress HttpdSocket::peerAddress(qintptr descriptor)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(Native(descriptor), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return QHostAddress();
    const QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

// Sockets are closed with closesocket on Windows and close elsewhere.
void HttpdSocket::closeDescriptor(qintptr descriptor)
{
#ifdef Q_OS_WIN
    ::closesocket(Native(descriptor));
#else
    ::close(int(descriptor));
#endif
}
