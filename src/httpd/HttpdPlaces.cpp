#include "HttpdPlaces.h"

#include "HttpdConnection.h"
#include "HttpdThread.h"
#include "Log.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// How long (ms) a new connection may go without a byte and still be taken
// for a phone whose request line is on its way.
constexpr qint64 kSilentGraceMs = 1000;
// How long (ms) a fresh request waits for a place to be answered in before
// it has had its share of waiting: while no place comes free, a fresh
// newcomer may take its place to wait in, so that a queue that does not
// move turns no phone away at once.
constexpr qint64 kFairWaitMs = 500;
// How often an address is turned away within HttpdLimits::slowMemoryMs
// before it is taken for part of a crowd: a phone tries again a time or two,
// a crowd at once and again.
constexpr int kCrowdTurnAways = 3;
// Connections an address holds, not counting those lingering, before a
// newcomer of it is taken for part of a crowd: a phone fetches once, and
// its last connection may not have ended yet here when it asks again.
constexpr int kCrowdHeld = 2;
} // namespace

HttpdPlaces::HttpdPlaces(const HttpdLimits& limits)
    : m_limits(limits), m_turnedAway(limits.slowMemoryMs, limits.rememberedAddresses),
      m_slow(limits.slowMemoryMs, limits.rememberedAddresses)
{
    m_clock.start();
}

HttpdPlaces::Admission HttpdPlaces::admit(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = this->now();
    const QHostAddress& peer = connection->peer();
    const Peer holding = m_peers.value(peer);
    if (holding.over > 0 || holding.held - holding.over >= m_limits.maxConnectionsPerPeer) {
        // A connection of its own that lingers goes first, its peer has all it
        // asked for; but not for a newcomer behind the address's held ones.
        HttpdConnection* lingering = nullptr;
        if (holding.over == 0) {
            for (const Key& key : list(Booking::Delivered)) {
                if (key.connection->peer() == peer) {
                    lingering = key.connection;
                    break;
                }
            }
        }
        if (!lingering)
            return hold(connection, now);
        yield(lingering);
    }
    const Peer holds = m_peers.value(peer);
    const Standing standing = standingOf(peer, holds.held - holds.lingering, now);
    if (waiting() >= m_limits.maxConnections && !makeRoomToWait(standing, now)) {
        qCDebug(lcHttpd) << "no place to wait in for" << peer << ", connection closed";
        ++m_refused.noRoom;
        m_turnedAway.remember(peer, now);
        return Admission::Refused;
    }
    book(connection, Booking::Waiting, now, now, standing);
    return Admission::Read;
}

HttpdPlaces::Turn HttpdPlaces::ask(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    const qint64 now = this->now();
    auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return Turn::Refused;
    if (it->second.booking == Booking::Waiting) {
        // A reader of its address may have given its place up since it came.
        if (m_slow.times(connection->peer(), now) > 0)
            it->second.standing = Standing::Slow;
        // The better standing first, each in its turn.
        rebook(it, Booking::Queued, qint64(it->second.standing), now);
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
    const Booking booking = it->second.booking;
    if (booking != Booking::Queued && booking != Booking::Held)
        return booking == Booking::Waiting ? Turn::Wait : Turn::Answer;
    if (now() - it->second.since < m_limits.placeWaitMs)
        return Turn::Wait;
    if (booking == Booking::Held) {
        qCDebug(lcHttpd) << connection->peer() << "held" << m_limits.maxConnectionsPerPeer
                         << "connections all the while, connection closed";
        ++m_refused.addressFull;
    } else {
        qCDebug(lcHttpd) << "no place to answer" << connection->peer() << "in time, connection closed";
        ++m_refused.noPlace;
    }
    m_turnedAway.remember(connection->peer(), now());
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
    qCDebug(lcHttpd) << connection->peer() << "has its whole answer and lingers";
    Peer& peer = m_peers[connection->peer()];
    --peer.answered;
    ++peer.lingering;
    const bool othersHeld = peer.over > 0;
    rebook(it, Booking::Delivered, now, now);
    // Its peer has all it asked for, and the address's next connection has waited.
    if (othersHeld)
        yield(connection);
    // Its place to wait in is one more than there are: the peer that lingers longest has all it asked for.
    else if (waiting() > m_limits.maxConnections)
        yield(list(Booking::Delivered).begin()->connection);
    assign(now);
}

void HttpdPlaces::release(HttpdConnection* connection)
{
    QMutexLocker lock(&m_mutex);
    if (!m_booked.count(connection)) {
        if (connection->isAskedToYield() && --m_leaving < leavingBound() && !m_resting.empty()) {
            for (HttpdThread* thread : m_resting)
                thread->resumeAccepting();
            m_resting.clear();
        }
        return;
    }
    forget(connection);
    assign(now());
}

bool HttpdPlaces::restAccepting(HttpdThread* thread)
{
    QMutexLocker lock(&m_mutex);
    if (m_leaving < leavingBound())
        return false;
    if (std::find(m_resting.begin(), m_resting.end(), thread) == m_resting.end())
        m_resting.push_back(thread);
    return true;
}

void HttpdPlaces::forgetResting(HttpdThread* thread)
{
    QMutexLocker lock(&m_mutex);
    m_resting.erase(std::remove(m_resting.begin(), m_resting.end(), thread), m_resting.end());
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

void HttpdPlaces::book(HttpdConnection* connection, Booking booking, qint64 order, qint64 now,
                       Standing standing)
{
    const Key key{order, ++m_sequence, connection};
    m_booked.emplace(connection, Entry{booking, key, now, standing});
    list(booking).insert(key);
    ++m_peers[connection->peer()].held;
    m_count = int(m_booked.size());
}

void HttpdPlaces::unlist(Booked::iterator it)
{
    list(it->second.booking).erase(it->second.key);
}

void HttpdPlaces::rebook(Booked::iterator it, Booking booking, qint64 order, qint64 now)
{
    unlist(it);
    it->second.booking = booking;
    it->second.key = {order, ++m_sequence, it->first};
    it->second.since = now;
    list(booking).insert(it->second.key);
}

void HttpdPlaces::forget(HttpdConnection* connection)
{
    const auto it = m_booked.find(connection);
    if (it == m_booked.end())
        return;
    const Booking booking = it->second.booking;
    unlist(it);
    m_booked.erase(it);
    m_count = int(m_booked.size());
    const auto peer = m_peers.find(connection->peer());
    if (peer == m_peers.end())
        return;
    peer->answered -= booking == Booking::Answered ? 1 : 0;
    peer->lingering -= booking == Booking::Delivered ? 1 : 0;
    peer->over -= booking == Booking::Held ? 1 : 0;
    if (--peer->held <= 0)
        m_peers.erase(peer);
    else if (booking != Booking::Held && peer->over > 0)
        unhold(connection->peer(), now());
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
                    // A crowd's reader, or one whose address was turned away or holds others by now.
                    const QHostAddress& peer = key.connection->peer();
                    const Peer holds = m_peers.value(peer);
                    const bool crowd = m_booked.at(key.connection).standing != Standing::Fresh ||
                                       holds.held - holds.lingering > 1 || m_turnedAway.times(peer, now) > 0;
                    if (key.connection->readsUnderFloor(now, crowd))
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
            m_slow.remember((*victim)->peer(), now);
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
    rebook(it, Booking::Answered, now, now);
    ++m_peers[connection->peer()].answered;
    connection->grant();
    connection->owner()->attend(connection);
}

HttpdPlaces::Admission HttpdPlaces::hold(HttpdConnection* connection, qint64 now)
{
    const QHostAddress& peer = connection->peer();
    // It takes a place to wait in no one wants, and gives it up to any newcomer.
    if (waiting() >= m_limits.maxConnections) {
        qCDebug(lcHttpd) << peer << "holds" << m_limits.maxConnectionsPerPeer
                         << "connections and there is no place to wait in, connection closed";
        ++m_refused.addressFull;
        m_turnedAway.remember(peer, now);
        return Admission::Refused;
    }
    book(connection, Booking::Held, now, now, Standing::Crowd);
    ++m_peers[peer].over;
    return Admission::Hold;
}

void HttpdPlaces::unhold(const QHostAddress& peer, qint64 now)
{
    const std::set<Key>& held = list(Booking::Held);
    const auto key = std::find_if(held.begin(), held.end(),
                                  [&peer](const Key& k) { return k.connection->peer() == peer; });
    if (key == held.end())
        return;
    HttpdConnection* connection = key->connection;
    const auto it = m_booked.find(connection);
    Peer& holds = m_peers[peer];
    it->second.standing = standingOf(peer, holds.held - holds.lingering - holds.over, now);
    --holds.over;
    rebook(it, Booking::Waiting, now, now);
    connection->grant();
    connection->owner()->attend(connection);
}

bool HttpdPlaces::makeRoomToWait(Standing newcomer, qint64 now)
{
    const std::set<Key>& lingering = list(Booking::Delivered);
    if (!lingering.empty()) {
        yield(lingering.begin()->connection);
        return true;
    }
    // One held over its address's share has the place no one else wanted.
    const std::set<Key>& held = list(Booking::Held);
    if (!held.empty()) {
        ++m_refused.displaced;
        turnAway(std::prev(held.end())->connection, now);
        return true;
    }
    // Phones send the line at once: the longer a connection has gone
    // without, the surer it is no phone; one whose bytes have just come is
    // about to be read. One that has only just come may be a phone whose line
    // is on its way: it goes first only for a newcomer of a better standing,
    // or of one as good that has not shown it reads slowly.
    // One whose line has come but is not read yet would go back behind a
    // newcomer of a better standing the moment it asked: on a busy machine
    // the lines of a whole crowd may wait to be read, and a phone is not
    // turned away for them (the worst standing's newest, after the queue's).
    HttpdConnection* justCome = nullptr;
    HttpdConnection* unread = nullptr;
    Standing worst = newcomer;
    for (const Key& key : list(Booking::Waiting)) {
        const Standing standing = m_booked.at(key.connection).standing;
        if (key.connection->hasInput()) {
            if (standing > newcomer && standing >= worst) {
                unread = key.connection;
                worst = standing;
            }
            continue;
        }
        if (now - key.order >= kSilentGraceMs || standing > newcomer) {
            ++m_refused.silent;
            turnAway(key.connection, now);
            return true;
        }
        if (!justCome && standing == newcomer)
            justCome = key.connection;
    }
    // Of the connections that have asked, the worst standing's newest goes
    // back behind a newcomer of a better one; else, for a fresh newcomer, the
    // fresh one that has waited longest, once it has had its share.
    const std::set<Key>& queue = list(Booking::Queued);
    if (!queue.empty() && std::prev(queue.end())->order > qint64(newcomer)) {
        ++m_refused.displaced;
        turnAway(std::prev(queue.end())->connection, now);
        return true;
    }
    if (unread) {
        ++m_refused.displaced;
        turnAway(unread, now);
        return true;
    }
    const auto longest = queue.begin();
    if (newcomer == Standing::Fresh && longest != queue.end() && longest->order == qint64(newcomer) &&
        now - m_booked.at(longest->connection).since >= kFairWaitMs) {
        ++m_refused.displaced;
        turnAway(longest->connection, now);
        return true;
    }
    if (justCome && newcomer != Standing::Slow) {
        ++m_refused.silent;
        turnAway(justCome, now);
        return true;
    }
    return false;
}

void HttpdPlaces::yield(HttpdConnection* connection)
{
    // Out of the book, the connection may end and go at any time: only its owner is told.
    connection->askToYield();
    ++m_leaving;
    HttpdThread* owner = connection->owner();
    forget(connection);
    owner->attend(connection);
}

void HttpdPlaces::turnAway(HttpdConnection* connection, qint64 now)
{
    m_turnedAway.remember(connection->peer(), now);
    yield(connection);
}

HttpdPlaces::Standing HttpdPlaces::standingOf(const QHostAddress& peer, int held, qint64 now) const
{
    if (m_slow.times(peer, now) > 0)
        return Standing::Slow;
    return held >= kCrowdHeld || m_turnedAway.times(peer, now) >= kCrowdTurnAways ? Standing::Crowd
                                                                                  : Standing::Fresh;
}

int HttpdPlaces::waiting() const
{
    return int(m_lists[int(Booking::Waiting)].size() + m_lists[int(Booking::Queued)].size() +
               m_lists[int(Booking::Delivered)].size() + m_lists[int(Booking::Held)].size());
}
