#pragma once
// One accepted connection as the serving thread advances it, a step at a
// time and never waiting: it reads the request line, waits for a place to be
// answered in when none is free, answers a served name with the header and
// the file (or refuses), and then lingers, reading and
// dropping what the peer still sends until the peer has acknowledged the
// whole answer, so that closing never cuts what it has not read yet. Every
// step worth logging comes out as a report for the thread to word.

#include "HttpdLimits.h"
#include "HttpdPlaces.h"
#include "HttpdRequest.h"
#include "HttpdSnapshotCache.h"
#include "HttpdSocket.h"

#include <QFile>
#include <QHostAddress>
#include <QVector>

#include <atomic>

class HttpdPoller;
class HttpdThread;

class HttpdConnection
{
public:
    enum class Stage
    {
        Held,      // over its address's share: unread, until its places grant it a turn
        Request,   // waiting for the request line
        Queued,    // asked; waiting for a place to be answered in
        Sending,   // handing the answer to the system
        Lingering, // all handed over; waiting for the peer to take it
        Done,      // closed
    };
    enum class Report
    {
        Announced, // a served name was asked for
        Finished,  // the peer's system acknowledged the whole file
        Missing,   // the file cannot be opened; refused
        BrokenOff, // the file's answer ended before the peer took all of it
    };

    // Takes over descriptor and watches it with poller, which it leaves
    // before closing; owner is the thread that advances it. now: ms on the
    // clock of the server's places, as in every call.
    HttpdConnection(qintptr descriptor, const QHostAddress& peer, qint64 now, const HttpdLimits& limits,
                    HttpdSnapshotCache* snapshots, HttpdPoller& poller, HttpdThread* owner);
    ~HttpdConnection();
    HttpdConnection(const HttpdConnection&) = delete;
    HttpdConnection& operator=(const HttpdConnection&) = delete;

    // Its places hold it over its address's share; before open().
    void hold() { m_stage = Stage::Held; }
    // Makes the socket non-blocking and starts watching it (a held one for a
    // reset alone); false when it is no usable socket. The connection leaves
    // places, where it was booked, just before it closes.
    bool open(HttpdPlaces* places);

    // Advances on the socket's events (HttpdSocket::Event bits).
    void onEvents(int events, qint64 now);
    // Looks at the clocks and at what the peer has taken; a few times a second.
    void onTick(qint64 now);
    // Ends the connection at once: its place goes to another, or the server stops.
    void drop(qint64 now);
    // Its places have given it a place to be answered in, or a held one its turn (see grant()).
    void onGranted(qint64 now);

    // These may be read from any thread.
    Stage stage() const { return m_stage.load(); }
    const QHostAddress& peer() const { return m_peer; }
    HttpdThread* owner() const { return m_owner; }
    // Whether the peer takes the answer under the floor rate (HttpdLimits::stallBytes
    // each stallMs), in the bytes its system has acknowledged: since the
    // answer began, or over the last stallMs alone. Never in the first
    // stallMs of the answer, nor before it, nor once it has it all. While
    // the connection is booked in its places, from any thread.
    bool readsUnderFloor(qint64 now, bool lastOnly) const;
    // Whether bytes of the request wait to be read; while the connection is
    // booked in its places, from any thread.
    bool hasInput() const { return m_socket.hasInput(); }
    // Another thread has given its place to a newcomer: its owner is to drop it.
    void askToYield() { m_yield = true; }
    bool isAskedToYield() const { return m_yield.load(); }
    // Another thread has given it a place to be answered in, or its turn:
    // its owner is to call onGranted(). takeGrant() tells once.
    void grant() { m_granted = true; }
    bool takeGrant() { return m_granted.exchange(false); }

    // The served name asked for; empty before.
    const QString& name() const { return m_name; }

    // The reports since the last call, in their order.
    QVector<Report> takeReports();

private:
    void readRequest(qint64 now);
    void answer(const HttpdRequest::Verdict& verdict, qint64 now);
    // Waits for a place, or begins the answer once it holds one.
    void takeTurn(HttpdPlaces::Turn turn, qint64 now);
    void begin(qint64 now);
    bool openFile(const QString& custName);
    void send(qint64 now);
    // Bytes of the body the socket took, WouldBlock, or Failed when the file
    // ended early or sending broke.
    qint64 sendBody();
    void linger(qint64 now);
    // Whether the peer's system acknowledged every byte of the answer,
    // noting what it has taken.
    bool allAcknowledged(qint64 now);
    // The peer has taken bytes of the answer in all: progress once they are
    // stallBytes more than at the last, or the whole answer.
    void noteTaken(qint64 bytes, qint64 now);
    void watchFor(int events);
    // The end: gracefully once the peer has everything, else by a reset that
    // no peer takes for a whole answer.
    void finish();
    void abort();

    HttpdSocket m_socket;
    QHostAddress m_peer;
    const HttpdLimits& m_limits;
    HttpdSnapshotCache* m_snapshots;
    HttpdPoller& m_poller;
    HttpdThread* const m_owner;
    HttpdPlaces* m_places = nullptr;
    int m_watched = 0;

    std::atomic<Stage> m_stage{Stage::Request};
    // When its request line began to be waited for: at once, or at its turn.
    qint64 m_requestSince;
    // When the peer last took stallBytes of the answer (or the answer began).
    std::atomic<qint64> m_progressAt;
    // When the answer began, -1 before; and the bytes of it the peer has taken.
    std::atomic<qint64> m_answeredAt{-1};
    std::atomic<qint64> m_taken{0};
    // The system tells what the peer's system has acknowledged; where it
    // does not, what was handed over counts as taken.
    bool m_acknowledges = false;
    std::atomic<bool> m_yield{false};
    std::atomic<bool> m_granted{false};
    qint64 m_lingerSince = 0;
    bool m_delivered = false;
    QByteArray m_received;
    HttpdRequest::Verdict m_verdict;

    QString m_name;
    bool m_isFile = false;
    QByteArray m_head;
    qint64 m_headSent = 0;
    QFile m_file;
    std::shared_ptr<const HttpdSnapshotCache::Snapshot> m_frozen;
    bool m_copying = false;
    qint64 m_size = 0;
    qint64 m_bodySent = 0;
    QByteArray m_chunk;
    qint64 m_chunkAt = 0;
    qint64 m_chunkEnd = 0;
    // What the peer had taken when it last made progress.
    std::atomic<qint64> m_takenMark{0};

    QVector<Report> m_reports;
};
