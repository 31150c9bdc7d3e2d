#pragma once
// Serves every connection of the server in one thread of its own, away from
// the window's event loop: it accepts from the listening socket, reads each
// request line, answers a served name with the header and the file, and
// reports each step worth logging as one line. The places are bounded: one
// peer address holds a few, the last ones are kept for addresses that hold
// few, and when all are taken a newcomer takes the place of a connection
// that has not asked for anything yet, or of a reader that has stalled at an
// address that holds more than the newcomer's. No connection holds a thread
// or waits on one.

#include "HttpdLimits.h"
#include "HttpdPoller.h"
#include "HttpdSnapshotCache.h"

#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QThread>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

class HttpdConnection;

class HttpdThread : public QThread
{
    Q_OBJECT

public:
    // Accepts from the non-blocking listening socket socketDescriptor, which
    // stays its owner's; limits.maxConnections is the number of places. Files
    // are sent without copying them through memory only with snapshots,
    // which must outlive the thread.
    explicit HttpdThread(qintptr socketDescriptor, const HttpdLimits& limits = HttpdLimits(),
                         HttpdSnapshotCache* snapshots = nullptr);
    // Asks the thread to end and waits for it.
    ~HttpdThread() override;

    // Connections held now.
    int connectionCount() const { return m_count.load(); }

signals:
    void error(QAbstractSocket::SocketError socketError);
    void singleRequest(const QString& line);

protected:
    void run() override;

private:
    void acceptWaiting(qint64 now);
    void admit(qintptr descriptor, qint64 now);
    // Whether peer may take one more place, freeing one if it must and may.
    bool makePlaceFor(const QHostAddress& peer, qint64 now);
    // The connection that gives its place to a newcomer from an address that
    // holds held: the one that has waited longest for its request line, else
    // the reader stalled longest of an address that holds more than held + 1;
    // null when there is none.
    HttpdConnection* yieldingConnection(int held, qint64 now) const;
    // Ends the connections of peer that have delivered their answer and
    // whose peer has closed; how many.
    int endingAt(const QHostAddress& peer, qint64 now);
    // Words the connection's reports and lets go of it once it has ended.
    void settle(HttpdConnection* connection);
    void tick(qint64 now);
    void endAll(qint64 now);

    static QString announcement(const QString& custName);

    qintptr socketDescriptor;
    HttpdLimits m_limits;
    HttpdSnapshotCache* m_snapshots;
    std::atomic<int> m_count{0};

    // Used by the serving thread alone.
    std::unique_ptr<HttpdPoller> m_poller;
    std::unordered_map<HttpdConnection*, std::unique_ptr<HttpdConnection>> m_connections;
    // Ended during one round of events, freed after it: later events of the round may name them.
    std::vector<std::unique_ptr<HttpdConnection>> m_ended;
    QHash<QHostAddress, int> m_perPeer;
    qint64 m_acceptResumesAt = -1;
    qint64 m_idleSince = 0;
};
