#pragma once
// Peer addresses remembered for a while, with how often: those whose
// connections were turned away, or whose readers gave their places up. A
// crowd of hosts that come back at once stays known while it lasts, however
// many hosts it has, up to a bound that keeps the memory to a few megabytes;
// past the bound the address that would be forgotten soonest goes first.
// Not thread-safe: the server's places hold it under their lock.

#include <QtGlobal>

#include <deque>
#include <unordered_map>

class QHostAddress;

class HttpdAddressMemory
{
public:
    // Addresses are kept for keepMs each, at most capacity of them.
    HttpdAddressMemory(qint64 keepMs, int capacity);

    // Remembers peer from now on (ms on the places' clock), or once more.
    void remember(const QHostAddress& peer, qint64 now);
    // How many times peer was remembered since it was last forgotten; 0 when it is not remembered.
    int times(const QHostAddress& peer, qint64 now) const;
    int size() const { return int(m_known.size()); }

private:
    // An address in 16 bytes: IPv4 as its IPv6-mapped form.
    struct Key
    {
        quint64 high;
        quint64 low;
        bool operator==(const Key& other) const { return high == other.high && low == other.low; }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    struct Known
    {
        qint64 until;
        int times;
    };
    static Key keyOf(const QHostAddress& peer);
    // Forgets what is due by now, and the soonest due while more than room would be kept.
    void forget(qint64 now, size_t room);

    const qint64 m_keepMs;
    const size_t m_capacity;
    std::unordered_map<Key, Known, KeyHash> m_known;
    // Every remembering in order, so also by when it is due; stale ones are skipped.
    std::deque<std::pair<Key, qint64>> m_due;
};
