#pragma once
// Waits for events on many sockets at once, so that one thread serves many
// connections. Each watched descriptor carries a key that comes back with its
// events. epoll where there is one, poll elsewhere.

#include <QtGlobal>

#include <vector>

class HttpdPoller
{
public:
    struct Ready
    {
        void* key;
        int events; // HttpdSocket::Event bits
    };

    HttpdPoller();
    ~HttpdPoller();
    HttpdPoller(const HttpdPoller&) = delete;
    HttpdPoller& operator=(const HttpdPoller&) = delete;

    bool isValid() const;
    // Watches descriptor for events (HttpdSocket::Readable, Writable) under
    // key, or stops watching it when events is 0. A reset or hang-up is
    // reported as Broken while it is watched, whatever events asks for;
    // Broken alone watches for nothing else.
    void watch(qintptr descriptor, int events, void* key);
    // Up to timeoutMs for events; the descriptors that have some. A wake()
    // meanwhile ends the wait early (where the system allows; else the
    // timeout does) and comes back as no event.
    const std::vector<Ready>& wait(int timeoutMs);
    // Ends a wait of another thread; may be called from any thread.
    void wake();

private:
    int m_poll = -1;
    int m_wake = -1;
    std::vector<Ready> m_ready;
#ifndef Q_OS_LINUX
    struct Watched;
    std::vector<Watched> m_watched;
#endif
};
