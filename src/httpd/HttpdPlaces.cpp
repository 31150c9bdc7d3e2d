#include "HttpdPlaces.h"

#include "HttpdConnection.h"
#include "HttpdThread.h"
#include "Log.h"

HttpdPlaces::HttpdPlaces(const HttpdLimits& limits) : m_limits(limits)
{
    m_clock.start();
}

bool HttpdPlaces::admit(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const int held = m_peers.value(connection->peer()).held;
    if (held >= m_limits.maxConnectionsPerPeer) {
        qCDebug(lcHttpd) << connection->peer() << "holds" << held << "connections, connection closed";
        return false;
    }
    if (m_waiting >= m_limits.maxConnections && !makeRoom(false, 0))
        return false;
    m_booked.emplace(connection, false);
    ++m_waiting;
    ++m_peers[connection->peer()].held;
    m_count = int(m_booked.size());
    return true;
}

bool HttpdPlaces::promote(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return false;
    if (it->second)
        return true;
    const int free = m_limits.maxConnections - m_answered;
    auto hasPlace = [this, free](int held) {
        return free > 0 && (held < m_limits.lightPeerConnections || free > m_limits.reservedConnections);
    };
    // Only when the place is in doubt are the address's answers asked whether they are taken in full.
    if (!hasPlace(m_peers.value(connection->peer()).answered)) {
        const int held = answeredAt(connection->peer());
        if (!hasPlace(held) && !makeRoom(true, held)) {
            qCDebug(lcHttpd) << "no place to answer" << connection->peer() << "holding" << held
                             << "answers, connection closed";
            return false;
        }
    }
    it->second = true;
    --m_waiting;
    ++m_answered;
    ++m_peers[connection->peer()].answered;
    return true;
}

void HttpdPlaces::release(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    if (m_booked.count(connection))
        forget(connection);
}

bool HttpdPlaces::makeRoom(bool answered, int held)
{
    const qint64 now = this->now();
    HttpdConnection* yielding = nullptr;
    for (const auto& entry : m_booked) {
        HttpdConnection* connection = entry.first;
        if (entry.second != answered)
            continue;
        if (!answered) {
            // Phones send the line at once: the longer a connection has gone
            // without, the surer it is no phone; one whose bytes have just
            // come is about to be read.
            if ((!yielding || connection->acceptedAt() < yielding->acceptedAt()) && !connection->hasInput())
                yielding = connection;
        } else if (now - connection->progressAt() >= m_limits.stallMs &&
                   m_peers.value(connection->peer()).answered > held + 1 &&
                   (!yielding || connection->progressAt() < yielding->progressAt())) {
            // Only a fuller address gives way, or the stalled readers of one
            // crowd would take each other's places as fast as they stall.
            yielding = connection;
        }
    }
    if (!yielding)
        return false;
    // Out of the book, the connection may end and go at any time: only its owner is told.
    yielding->askToYield();
    HttpdThread* owner = yielding->owner();
    forget(yielding);
    owner->yieldAsked();
    return true;
}

int HttpdPlaces::answeredAt(const QHostAddress& peer) const
{
    int held = m_peers.value(peer).answered;
    for (const auto& entry : m_booked)
        held -= entry.second && entry.first->peer() == peer && entry.first->isDelivered() ? 1 : 0;
    return held;
}

void HttpdPlaces::forget(HttpdConnection* connection)
{
    const auto it = m_booked.find(connection);
    const bool answered = it->second;
    m_booked.erase(it);
    --(answered ? m_answered : m_waiting);
    m_count = int(m_booked.size());
    const auto peer = m_peers.find(connection->peer());
    if (peer == m_peers.end())
        return;
    peer->answered -= answered ? 1 : 0;
    if (--peer->held <= 0)
        m_peers.erase(peer);
}
