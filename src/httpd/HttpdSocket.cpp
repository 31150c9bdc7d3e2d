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
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/sendfile.h>
#endif

namespace {
#ifdef Q_OS_WIN
using Native = SOCKET;
bool wouldBlock()
{
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
int pollNative(pollfd* fds, int timeoutMs)
{
    return WSAPoll(fds, 1, timeoutMs);
}
bool interrupted()
{
    return false;
}
constexpr int kShutdownSend = SD_SEND;
constexpr int kNoSignal = 0;
#else
using Native = int;
bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}
int pollNative(pollfd* fds, int timeoutMs)
{
    return ::poll(fds, 1, timeoutMs);
}
bool interrupted()
{
    return errno == EINTR;
}
constexpr int kShutdownSend = SHUT_WR;
#ifdef MSG_NOSIGNAL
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
    return flags != -1 && ::fcntl(int(m_descriptor), F_SETFL, flags | O_NONBLOCK) != -1 &&
           ::getsockopt(int(m_descriptor), SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
#endif
}

qint64 HttpdSocket::read(char* data, qint64 maxSize)
{
    for (;;) {
        const auto got = ::recv(Native(m_descriptor), data, int(qMin<qint64>(maxSize, 1 << 30)), 0);
        if (got > 0)
            return got;
        if (got == 0) {
            m_inputEnded = true;
            return 0;
        }
        if (!interrupted())
            return wouldBlock() ? WouldBlock : Failed;
    }
}

void HttpdSocket::discardInput()
{
    char scratch[4096];
    while (!m_inputEnded) {
        const qint64 got = read(scratch, sizeof scratch);
        if (got == Failed)
            m_inputEnded = true; // reset: nothing more will come, and the next write says so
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
        if (!interrupted())
            return wouldBlock() ? WouldBlock : Failed;
    }
}

qint64 HttpdSocket::sendFile(int fileDescriptor, qint64* offset, qint64 count)
{
#ifdef Q_OS_LINUX
    for (;;) {
        off_t at = off_t(*offset);
        const ssize_t sent = ::sendfile(int(m_descriptor), fileDescriptor, &at, size_t(count));
        if (sent >= 0) {
            *offset = at;
            return sent;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            return WouldBlock;
        // The file's system or the socket's cannot do it; reading and writing still can.
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
            return Unsupported;
        return Failed;
    }
#else
    Q_UNUSED(fileDescriptor)
    Q_UNUSED(offset)
    Q_UNUSED(count)
    return Unsupported;
#endif
}

int HttpdSocket::wait(int events, int timeoutMs)
{
    pollfd entry{};
    entry.fd = Native(m_descriptor);
    entry.events = short(((events & Readable) ? POLLIN : 0) | ((events & Writable) ? POLLOUT : 0));
    const int count = pollNative(&entry, timeoutMs);
    if (count <= 0)
        return 0;
    int ready = 0;
    if (entry.revents & POLLIN)
        ready |= Readable;
    if (entry.revents & POLLOUT)
        ready |= Writable;
    // A reset shows as an error or as both directions shut; a half-closed peer shows neither.
    if (entry.revents & (POLLERR | POLLHUP | POLLNVAL))
        ready |= Broken;
    return ready;
}

void HttpdSocket::close()
{
    if (m_descriptor < 0)
        return;
    ::shutdown(Native(m_descriptor), kShutdownSend);
    discardInput();
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
}

void HttpdSocket::abort()
{
    if (m_descriptor < 0)
        return;
    linger reset{};
    reset.l_onoff = 1;
    reset.l_linger = 0;
    ::setsockopt(Native(m_descriptor), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset),
                 sizeof reset);
    closeDescriptor(m_descriptor);
    m_descriptor = -1;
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

bool HttpdSocket::isAbandoned(qintptr descriptor)
{
#ifdef Q_OS_WIN
    Q_UNUSED(descriptor)
    return false;
#else
    char first = 0;
    const ssize_t got = ::recv(int(descriptor), &first, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && !wouldBlock() && !interrupted());
#endif
}

void HttpdSocket::closeDescriptor(qintptr descriptor)
{
#ifdef Q_OS_WIN
    ::closesocket(Native(descriptor));
#else
    ::close(int(descriptor));
#endif
}
