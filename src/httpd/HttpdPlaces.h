#pragma once
// The book of the server's places, shared by its serving threads. A new
// connection first waits for its request line: the waiting connections are
// bounded, and when they are all taken the one that has waited longest gives
// way, since phones send the line at once. A connection that has asked then
// takes a place to be answered: one address holds a few, the last ones are
// kept for addresses that hold few, and when all are taken it takes the place
// of the reader that has stalled longest at an address that holds more than
// its own. Times are ms on the book's own clock, which every thread reads.

#include "HttpdLimits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMutex>

#include <atomic>
#include <unordered_map>

class HttpdConnection;
class HttpdThread;

class HttpdPlaces
{
public:
    // limits.maxConnections places to be answered, and as many to wait in.
    explicit HttpdPlaces(const HttpdLimits& limits);

    qint64 now() const { return m_clock.elapsed(); }

    // Books a new connection among those that wait for their request line;
    // false when its address holds all it may.
    bool admit(HttpdConnection* connection);
    // Books a place to answer the connection, which has asked; false when
    // there is none for it.
    bool promote(HttpdConnection* connection);
    // The connection ends; its place is free again (once only). Called
    // before its socket closes, so that a booked connection's socket is open.
    void release(HttpdConnection* connection);

    // Connections booked now, waiting or answered.
    int count() const { return m_count.load(); }
    int places() const { return m_limits.maxConnections; }

private:
    // Frees a place in the pool of waiting or of answered connections for a
    // connection whose address is answered in held: the connection that
    // gives it up leaves the book at once, and its thread is asked to end
    // it. False when none may.
    bool makeRoom(bool answered, int held);
    // The connections of peer being answered whose answer it has not yet
    // taken in full (a phone that fetches again may not have been seen
    // closing its last connection).
    int answeredAt(const QHostAddress& peer) const;
    void forget(HttpdConnection* connection);

    struct Peer
    {
        int held = 0;
        int answered = 0;
    };

    const HttpdLimits m_limits;
    QElapsedTimer m_clock;
    QMutex m_mutex;
    QHash<QHostAddress, Peer> m_peers;
    // Each booked connection, and whether it is being answered.
    std::unordered_map<HttpdConnection*, bool> m_booked;
    int m_waiting = 0;
    int m_answered = 0;
    std::atomic<int> m_count{0};
};
