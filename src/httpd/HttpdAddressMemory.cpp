#include "HttpdAddressMemory.h"

#include <QHostAddress>

#include <cstring>

HttpdAddressMemory::HttpdAddressMemory(qint64 keepMs, int capacity)
    : m_keepMs(keepMs), m_capacity(size_t(qMax(1, capacity)))
{
}

void HttpdAddressMemory::remember(const QHostAddress& peer, qint64 now)
{
    const Key key = keyOf(peer);
    const qint64 until = now + m_keepMs;
    int times = 1;
    const auto known = m_known.find(key);
    if (known != m_known.end() && known->second.until > now) {
        times = ++known->second.times;
        // A host that comes back many times a second is remembered anew a
        // few times in its while, so the list of dues stays a few times the addresses.
        if (known->second.until > until - m_keepMs / 4)
            return;
    }
    forget(now, m_capacity - 1);
    m_known[key] = Known{until, times};
    m_due.emplace_back(key, until);
}

int HttpdAddressMemory::times(const QHostAddress& peer, qint64 now) const
{
    const auto it = m_known.find(keyOf(peer));
    return it != m_known.end() && it->second.until > now ? it->second.times : 0;
}

size_t HttpdAddressMemory::KeyHash::operator()(const Key& key) const
{
    return size_t(key.high * 0x9E3779B97F4A7C15ull ^ key.low);
}

HttpdAddressMemory::Key HttpdAddressMemory::keyOf(const QHostAddress& peer)
{
    bool isIPv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIPv4);
    if (isIPv4)
        return {0, 0xFFFF00000000ull | ipv4};
    const Q_IPV6ADDR bytes = peer.toIPv6Address();
    Key key{};
    std::memcpy(&key.high, bytes.c, 8);
    std::memcpy(&key.low, bytes.c + 8, 8);
    return key;
}

void HttpdAddressMemory::forget(qint64 now, size_t room)
{
    while (!m_due.empty() && (m_due.front().second <= now || m_known.size() > room)) {
        const auto it = m_known.find(m_due.front().first);
        // Remembered again since: that later entry decides.
        if (it != m_known.end() && it->second.until == m_due.front().second)
            m_known.erase(it);
        m_due.pop_front();
    }
}
