#include "HttpdPlaces.h"

#include "HttpdConnection.h"
#include "HttpdThread.h"
#include "Log.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// Addresses remembered as slow at most: a crowd of more cannot make the book grow.
constexpr int kSlowAddresses = 4096;
// How long (ms) a new connection may go without a byte and still be taken
// for a phone whose request line is on its way.
constexpr qint64 kSilentGraceMs = 1000;
} // namespace

HttpdPlaces::HttpdPlaces(const HttpdLimits& limits) : m_limits(limits)
{
    m_clock.start();
}

bool HttpdPlaces::admit(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = this->now();
    const QHostAddress& peer = connection->peer();
    const int held = m_peers.value(peer).held;
    if (held >= m_limits.maxConnectionsPerPeer) {
        // A connection of its own that lingers goes first: its peer has all it asked for.
        HttpdConnection* lingering = nullptr;
        for (const Key& key : list(Booking::Delivered)) {
            if (key.connection->peer() == peer) {
                lingering = key.connection;
                break;
            }
        }
        if (!lingering) {
            qCDebug(lcHttpd) << peer << "holds" << held << "connections, connection closed";
            ++m_refused.addressFull;
            return false;
        }
        yield(lingering);
    }
    if (waiting() >= m_limits.maxConnections && !makeRoomToWait(isSlow(peer, now), now)) {
        qCDebug(lcHttpd) << "no place to wait in for" << peer << ", connection closed";
        ++m_refused.noPlace;
        return false;
    }
    book(connection, Booking::Waiting, now, now);
    return true;
}

HttpdPlaces::Turn HttpdPlaces::ask(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = this->now();
    auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return Turn::Refused;
    if (it->second.booking == Booking::Waiting) {
        unlist(it);
        it->second.booking = Booking::Queued;
        // Addresses that have not shown they read slowly come first, each in its turn.
        it->second.key = {isSlow(connection->peer(), now) ? 1 : 0, ++m_sequence, connection};
        it->second.since = now;
        list(Booking::Queued).insert(it->second.key);
        assign(now);
        it = m_booked.find(connection);
    }
    if (it == m_booked.end())
        return Turn::Refused;
    return it->second.booking == Booking::Queued ? Turn::Wait : Turn::Answer;
}

HttpdPlaces::Turn HttpdPlaces::turn(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return Turn::Refused;
    if (it->second.booking != Booking::Queued)
        return it->second.booking == Booking::Waiting ? Turn::Wait : Turn::Answer;
    if (now() - it->second.since < m_limits.placeWaitMs)
        return Turn::Wait;
    qCDebug(lcHttpd) << "no place to answer" << connection->peer() << "in time, connection closed";
    ++m_refused.noPlace;
    forget(connection);
    return Turn::Refused;
}

void HttpdPlaces::delivered(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = this->now();
    const auto it = m_booked.find(connection);
    if (it == m_booked.end() || it->second.booking != Booking::Answered)
        return;
    unlist(it);
    --m_peers[connection->peer()].answered;
    it->second.booking = Booking::Delivered;
    it->second.key = {now, ++m_sequence, connection};
    it->second.since = now;
    list(Booking::Delivered).insert(it->second.key);
    // Its place to wait in is one more than there are: the peer that lingers longest has all it asked for.
    if (waiting() > m_limits.maxConnections)
        yield(list(Booking::Delivered).begin()->connection);
    assign(now);
}

void HttpdPlaces::release(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    if (!m_booked.count(connection))
        return;
    forget(connection);
    assign(now());
}

void HttpdPlaces::rebalance()
{
    QMutexLocker lock(&m_mutex);
    assign(now());
}

HttpdPlaces::Refusals HttpdPlaces::takeRefusals()
{
    QMutexLocker lock(&m_mutex);
    const Refusals refused = m_refused;
    m_refused = Refusals();
    return refused;
}

void HttpdPlaces::book(HttpdConnection* connection, Booking booking, qint64 order, qint64 now)
{
    const Key key{order, ++m_sequence, connection};
    m_booked.emplace(connection, Entry{booking, key, now});
    list(booking).insert(key);
    ++m_peers[connection->peer()].held;
    m_count = int(m_booked.size());
}

void HttpdPlaces::unlist(Booked::iterator it)
{
    list(it->second.booking).erase(it->second.key);
}

void HttpdPlaces::forget(HttpdConnection* connection)
{
    const auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return;
    const bool answered = it->second.booking == Booking::Answered;
    unlist(it);
    m_booked.erase(it);
    m_count = int(m_booked.size());
    const auto peer = m_peers.find(connection->peer());
    if (peer == m_peers.end())
        return;
    peer->answered -= answered ? 1 : 0;
    if (--peer->held <= 0)
        m_peers.erase(peer);
}

void HttpdPlaces::assign(qint64 now)
{
    std::set<Key>& queue = list(Booking::Queued);
    if (queue.empty())
        return;
    // The slow readers, answered longest ago first; looked for once, when a place is wanted.
    std::vector<HttpdConnection*> slow;
    bool looked = false;
    auto next = queue.begin();
    while (next != queue.end()) {
        HttpdConnection* connection = next->connection;
        ++next; // a grant takes the connection out of the queue
        const bool light = m_peers.value(connection->peer()).answered < m_limits.lightPeerConnections;
        const int free = m_limits.maxConnections - int(list(Booking::Answered).size());
        if (!(free > 0 && (light || free > m_limits.reservedConnections))) {
            if (!looked) {
                looked = true;
                for (const Key& key : list(Booking::Answered)) {
                    const qint64 since =
                        qMax(m_booked.at(key.connection).since, key.connection->progressAt());
                    if (now - since >= m_limits.stallMs)
                        slow.push_back(key.connection);
                }
            }
            // An address that holds many takes the place of a slow reader at
            // such an address only, so that the last places stay for the rest.
            auto victim = std::find_if(slow.begin(), slow.end(), [this, light](HttpdConnection* reader) {
                return reader &&
                       (light || m_peers.value(reader->peer()).answered >= m_limits.lightPeerConnections);
            });
            if (victim == slow.end()) {
                if (light)
                    break; // no place, and no slow reader to give one up
                continue;
            }
            qCDebug(lcHttpd) << "a slow reader at" << (*victim)->peer() << "gives its place to"
                             << connection->peer();
            markSlow((*victim)->peer(), now);
            ++m_refused.gaveWay;
            yield(*victim);
            *victim = nullptr;
        }
        grant(m_booked.find(connection), now);
    }
}

void HttpdPlaces::grant(Booked::iterator it, qint64 now)
{
    HttpdConnection* connection = it->first;
    unlist(it);
    it->second.booking = Booking::Answered;
    it->second.key = {now, ++m_sequence, connection};
    it->second.since = now;
    list(Booking::Answered).insert(it->second.key);
    ++m_peers[connection->peer()].answered;
    connection->grant();
    connection->owner()->attend();
}

bool HttpdPlaces::makeRoomToWait(bool newcomerIsSlow, qint64 now)
{
    const std::set<Key>& lingering = list(Booking::Delivered);
    if (!lingering.empty()) {
        yield(lingering.begin()->connection);
        return true;
    }
    // Phones send the line at once: the longer a connection has gone
    // without, the surer it is no phone; one whose bytes have just come is
    // about to be read. One that has only just come may be a phone whose line
    // is on its way: it goes first only when its address has shown it reads
    // slowly, or for a newcomer whose address has not.
    HttpdConnection* justCome = nullptr;
    for (const Key& key : list(Booking::Waiting)) {
        if (key.connection->hasInput())
            continue;
        if (now - key.order >= kSilentGraceMs || isSlow(key.connection->peer(), now)) {
            ++m_refused.silent;
            yield(key.connection);
            return true;
        }
        if (!justCome)
            justCome = key.connection;
    }
    if (newcomerIsSlow)
        return false;
    // The newest of the queue's slow addresses goes back behind a newcomer
    // that has not shown it reads slowly.
    const std::set<Key>& queue = list(Booking::Queued);
    if (!queue.empty() && std::prev(queue.end())->order > 0) {
        ++m_refused.noPlace;
        yield(std::prev(queue.end())->connection);
        return true;
    }
    if (justCome) {
        ++m_refused.silent;
        yield(justCome);
        return true;
    }
    return false;
}

void HttpdPlaces::yield(HttpdConnection* connection)
{
    // Out of the book, the connection may end and go at any time: only its owner is told.
    connection->askToYield();
    HttpdThread* owner = connection->owner();
    forget(connection);
    owner->attend();
}

bool HttpdPlaces::isSlow(const QHostAddress& peer, qint64 now) const
{
    const auto it = m_slow.constFind(peer);
    return it != m_slow.cend() && it.value() > now;
}

void HttpdPlaces::markSlow(const QHostAddress& peer, qint64 now)
{
    if (m_slow.size() >= kSlowAddresses && !m_slow.contains(peer)) {
        for (auto it = m_slow.begin(); it != m_slow.end();)
            it = it.value() <= now ? m_slow.erase(it) : std::next(it);
        if (m_slow.size() >= kSlowAddresses)
            return;
    }
    m_slow.insert(peer, now + m_limits.slowMemoryMs);
}

int HttpdPlaces::waiting() const
{
    return int(m_lists[int(Booking::Waiting)].size() + m_lists[int(Booking::Queued)].size() +
               m_lists[int(Booking::Delivered)].size());
}
