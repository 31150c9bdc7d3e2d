/*
 * Waits until any of many sockets is ready and reports each one as its key with readable, writable
 * or broken bits. On Linux it uses epoll, with an eventfd watched under the address of m_wake as
 * its key, so wake() from another thread ends a wait. Elsewhere it rebuilds a poll array from the
 * watched list on every wait, and wake() does nothing. watch() with events 0 stops watching, and
 * wait() returns a vector that the next wait clears.
 */
#include "HttpdPoller.h"

#include "HttpdSocket.h"

#ifdef Q_OS_LINUX
#include <cerrno>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
constexpr int kBatch = 128;
}

// Either call may fail and give -1; isValid() reports this, and the eventfd is only watched when
// both exist.
HttpdPoller::HttpdPoller()
    : m_poll(::epoll_create1(EPOLL_CLOEXEC)), m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    m_ready.reserve(kBatch);
    if (m_poll >= 0 && m_wake >= 0)
        watch(m_wake, HttpdSocket::Readable, &m_wake);
}

HttpdPoller::~HttpdPoller()
{
    if (m_poll >= 0)
        ::close(m_poll);
    if (m_wake >= 0)
        ::close(m_wake);
}

bool HttpdPoller::isValid() const
{
    return m_poll >= 0 && m_wake >= 0;
}

void HttpdPoller::wake()
{
    const eventfd_t one = 1;
    // The eventfd adds each write to its counter, so several wakes before a wait still end only
    // one wait.
    if (::write(m_wake, &one, sizeof one) < 0) {
        // Already woken as far as the counter goes.
    }
}

void HttpdPoller::watch(qintptr descriptor, int events, void* key)
{
    if (events == 0) {
        ::epoll_ctl(m_poll, EPOLL_CTL_DEL, int(descriptor), nullptr);
        return;
    }
    epoll_event event{};
    event.events = ((events & HttpdSocket::Readable) ? EPOLLIN : 0u) |
                   ((events & HttpdSocket::Writable) ? EPOLLOUT : 0u);
    event.data.ptr = key;
    // MOD first, so a watched descriptor changes its events; ENOENT means it was never added, so
    // it is added now.
    if (::epoll_ctl(m_poll, EPOLL_CTL_MOD, int(descriptor), &event) != 0 && errno == ENOENT)
        ::epoll_ctl(m_poll, EPOLL_CTL_ADD, int(descriptor), &event);
}

const std::vector<HttpdPoller::Ready>& HttpdPoller::wait(int timeoutMs)
{
    epoll_event events[kBatch];
    m_ready.clear();
    // At most kBatch events come per round, and the rest stay ready for the next one; a timeout or
    // an error gives no entries.
    const int count = ::epoll_wait(m_poll, events, kBatch, timeoutMs);
    for (int i = 0; i < count; ++i) {
        if (events[i].data.ptr == &m_wake) {
            eventfd_t woken = 0;
            // Reading empties the counter, so later waits are not woken again by the same wakes.
            if (::read(m_wake, &woken, sizeof woken) < 0) {
                // Read by an earlier round.
            }
            continue;
        }
        const uint32_t e = events[i].events;
        m_ready.push_back(
            {events[i].data.ptr, ((e & EPOLLIN) ? int(HttpdSocket::Readable) : 0) |
                                     ((e & EPOLLOUT) ? int(HttpdSocket::Writable) : 0) |
                                     ((e & (EPOLLERR | EPOLLHUP)) ? int(HttpdSocket::Broken) : 0)});
    }
    return m_ready;
}

#else
#ifdef Q_OS_WIN
#include <winsock2.h>
#define poll WSAPoll
#else
#include <poll.h>
#endif

struct HttpdPoller::Watched
{
    pollfd entry;
    void* key;
};

HttpdPoller::HttpdPoller() = default;
HttpdPoller::~HttpdPoller() = default;

bool HttpdPoller::isValid() const
{
    return true;
}

void HttpdPoller::wake() {}

void HttpdPoller::watch(qintptr descriptor, int events, void* key)
{
    // Each descriptor has at most one entry: the old one goes before the new events are stored,
    // and events 0 leaves it gone.
    for (auto it = m_watched.begin(); it != m_watched.end(); ++it) {
        if (qintptr(it->entry.fd) == descriptor) {
            m_watched.erase(it);
            break;
        }
    }
    if (events == 0)
        return;
    Watched watched{};
    watched.entry.fd = decltype(watched.entry.fd)(descriptor);
    watched.entry.events = short(((events & HttpdSocket::Readable) ? POLLIN : 0) |
                                 ((events & HttpdSocket::Writable) ? POLLOUT : 0));
    watched.key = key;
    m_watched.push_back(watched);
}

const std::vector<HttpdPoller::Ready>& HttpdPoller::wait(int timeoutMs)
{
    // entries keeps m_watched's order, so index i leads each revents back to its key.
    std::vector<pollfd> entries;
    entries.reserve(m_watched.size());
    for (const Watched& watched : m_watched)
        entries.push_back(watched.entry);
    m_ready.clear();
    if (::poll(entries.data(), decltype(entries.size())(entries.size()), timeoutMs) <= 0)
        return m_ready;
    for (size_t i = 0; i < entries.size(); ++i) {
        const short e = entries[i].revents;
        if (e)
            m_ready.push_back({m_watched[i].key,
                               ((e & POLLIN) ? int(HttpdSocket::Readable) : 0) |
                                   ((e & POLLOUT) ? int(HttpdSocket::Writable) : 0) |
                                   ((e & (POLLERR | POLLHUP | POLLNVAL)) ? int(HttpdSocket::Broken) : 0)});
    }
    return m_ready;
}
#endif
