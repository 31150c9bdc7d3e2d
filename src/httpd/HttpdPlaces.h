#pragma once
// The book of the server's places, shared by its serving threads. A new
// connection first holds a place to wait in, bounded: when those are all
// taken, a connection that lingers after its answer was taken closes, or the
// one that has waited longest for its request line gives way, since phones
// send the line at once, or a connection of a worse standing (below) gives
// way. A connection that has asked then takes a place to be answered in;
// when none is free it waits a while, and the reader under the floor rate
// answered longest ago gives its place up to it, whatever its address holds.
// An answer whose bytes the peer has all acknowledged holds no place to
// answer in. One address holds a few connections, and the last places to
// answer in are kept for addresses that hold few.
//
// A connection over its address's share is held unread in a place to wait
// in that no one else wants, and its request is read only when one of the
// address's own connections ends: a host that opens more connections than
// it may be answered in is answered in turn, without coming back again and
// again. Any newcomer that needs a place to wait in takes a held one's.
//
// Each connection has a standing, taken as it comes: fresh, or part of a
// crowd (its address was turned away again and again within the last
// minute, or holds others), or slow (a reader of its address gave its place
// up within it). Connections
// wait for a place to be answered in by standing, then in their order, and
// a newcomer takes the place to wait in of a waiting connection of a worse
// standing, or of its own once that one has waited a while: so a crowd that
// comes back at once, however many hosts it has, neither keeps a phone from
// a place to wait in nor gets ahead of it. The reader of a crowd, or of an
// address turned away within the last minute, is judged by its last
// seconds alone. Times are ms on the book's own clock, which every
// thread reads.

#include "HttpdAddressMemory.h"
#include "HttpdLimits.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMutex>

#include <atomic>
#include <set>
#include <unordered_map>
#include <vector>

class HttpdConnection;
class HttpdThread;

class HttpdPlaces
{
public:
    // What a connection that has asked is to do.
    enum class Turn
    {
        Answer,  // it holds a place to be answered in
        Wait,    // no place yet
        Refused, // no place came in time, or it gave way: it is out of the book
    };
    // What a new connection is to do.
    enum class Admission
    {
        Read,    // its request line
        Hold,    // nothing yet: its address holds its share; a grant tells it to read
        Refused, // it is out of the book
    };
    // Connections turned away for want of a place, by reason, since the last take.
    struct Refusals
    {
        int noPlace = 0;     // waited placeWaitMs and no place to be answered in came free
        int noRoom = 0;      // every place to wait in was taken when it came
        int displaced = 0;   // had asked (or its line had come), or was held: a newcomer took its place
        int addressFull = 0; // their address held limits.maxConnectionsPerPeer, and no turn came in time
        int silent = 0;      // had not asked when every place to wait in was taken
        int gaveWay = 0;     // read under the floor rate while others waited: cut off
        bool any() const { return noPlace || noRoom || displaced || addressFull || silent || gaveWay; }
    };

    // limits.maxConnections places to be answered in, and as many to wait in.
    explicit HttpdPlaces(const HttpdLimits& limits);

    qint64 now() const { return m_clock.elapsed(); }

    // Books a new connection among those that wait for their request line,
    // or among those held over their address's share.
    Admission admit(HttpdConnection* connection);
    // The connection has asked: a place to be answered in, or a wait for one.
    Turn ask(HttpdConnection* connection);
    // Where a waiting or held connection stands; Refused once it has waited too long.
    Turn turn(HttpdConnection* connection);
    // The peer has acknowledged the whole answer: its place goes to another.
    void delivered(HttpdConnection* connection);
    // The connection ends; its place is free again (once only). Called
    // before its socket closes, so that a booked connection's socket is open.
    void release(HttpdConnection* connection);
    // Gives the waiting connections the places that are free, or that slow
    // readers have held long enough; a few times a second.
    void rebalance();

    Refusals takeRefusals();

    // Connections booked now, in any place.
    int count() const { return m_count.load(); }
    // Connections asked to give their places up whose threads have not
    // closed them yet: their descriptors are still open.
    int leaving() const { return m_leaving.load(); }
    // Connections still closing at which accepting rests.
    int leavingBound() const { return qMax(1, m_limits.descriptorMargin / 2); }
    // Whether thread must rest from accepting because too many of those are
    // still closing (half the descriptors kept free); while it rests, it is
    // told (HttpdThread::resumeAccepting) as soon as fewer are.
    bool restAccepting(HttpdThread* thread);
    // The thread ends: it is told nothing any more.
    void forgetResting(HttpdThread* thread);
    int places() const { return m_limits.maxConnections; }

private:
    enum class Booking
    {
        Waiting,   // for its request line
        Queued,    // asked, for a place to be answered in
        Answered,  // holds a place to be answered in
        Delivered, // lingers after the peer took the whole answer
        Held,      // over its address's share, unread until one of the address's ends
    };
    // Better first.
    enum class Standing
    {
        Fresh,
        Crowd, // its address was turned away again and again lately, or holds others
        Slow,  // a reader of its address gave its place up lately
    };
    // The order within a booking's list: when (or standing, in the queue), then which came first.
    struct Key
    {
        qint64 order;
        quint64 sequence;
        HttpdConnection* connection;
        bool operator<(const Key& other) const
        {
            return order != other.order ? order < other.order : sequence < other.sequence;
        }
    };
    struct Entry
    {
        Booking booking;
        Key key;
        qint64 since; // when it took its booking
        Standing standing;
    };
    struct Peer
    {
        int held = 0;
        int answered = 0;
        int lingering = 0;
        int over = 0; // held over its share
    };
    using Booked = std::unordered_map<HttpdConnection*, Entry>;

    void book(HttpdConnection* connection, Booking booking, qint64 order, qint64 now, Standing standing);
    // Takes the connection out of its list, not out of the book.
    void unlist(Booked::iterator it);
    // Moves the connection to booking's list at order, as book() puts it there.
    void rebook(Booked::iterator it, Booking booking, qint64 order, qint64 now);
    void forget(HttpdConnection* connection);
    // Hands the waiting connections their places, best first.
    void assign(qint64 now);
    void grant(Booked::iterator it, qint64 now);
    // Holds a connection over its address's share where a place to wait in is free.
    Admission hold(HttpdConnection* connection, qint64 now);
    // The address's connection held longest goes to read its request line.
    void unhold(const QHostAddress& peer, qint64 now);
    // A place to wait in for a newcomer of the standing; false when none may be given up.
    bool makeRoomToWait(Standing newcomer, qint64 now);
    // The connection leaves the book at once, and its thread is asked to end it.
    void yield(HttpdConnection* connection);
    // The connection is turned away: it gives its place to wait in up.
    void turnAway(HttpdConnection* connection, qint64 now);
    // The standing of a connection of peer, which holds held others.
    Standing standingOf(const QHostAddress& peer, int held, qint64 now) const;
    std::set<Key>& list(Booking booking) { return m_lists[int(booking)]; }
    int waiting() const;

    const HttpdLimits m_limits;
    QElapsedTimer m_clock;
    QMutex m_mutex;
    QHash<QHostAddress, Peer> m_peers;
    Booked m_booked;
    // Per booking, in order: oldest first; the queue best first.
    std::set<Key> m_lists[5];
    quint64 m_sequence = 0;
    HttpdAddressMemory m_turnedAway;
    HttpdAddressMemory m_slow;
    Refusals m_refused;
    std::atomic<int> m_count{0};
    std::atomic<int> m_leaving{0};
    std::vector<HttpdThread*> m_resting;
};
