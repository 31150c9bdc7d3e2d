#pragma once
// Serves connections of the server in a thread of its own, away from the
// window's event loop: it accepts from the listening socket (as the other
// serving threads do), reads each request line, answers a served name with
// the header and the file, and reports each step worth logging as one line.
// Places are booked in the server's HttpdPlaces, which may ask a connection
// of this thread to give its place to a newcomer of another, or give a
// waiting one the place another has left. No connection holds a thread or
// waits on one.

#include "HttpdLimits.h"
#include "HttpdPoller.h"
#include "HttpdSnapshotCache.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

class HttpdConnection;
class HttpdPlaces;

class HttpdThread : public QThread
{
    Q_OBJECT

public:
    // Accepts from the non-blocking listening socket socketDescriptor, which
    // stays its owner's, and books places in places. Files are sent without
    // copying them through memory only with snapshots. Both must outlive
    // the thread.
    HttpdThread(qintptr socketDescriptor, const HttpdLimits& limits, HttpdPlaces* places,
                HttpdSnapshotCache* snapshots = nullptr);
    // Asks the thread to end and waits for it.
    ~HttpdThread() override;

    // A connection of this thread was asked to give its place up, or was
    // given one or its turn; from any thread. The connection may have ended
    // by the time the thread looks at it.
    void attend(HttpdConnection* connection);
    // Accepting, which rested while too many connections were still closing,
    // may go on; from any thread.
    void resumeAccepting();

signals:
    void error(QAbstractSocket::SocketError socketError);
    void singleRequest(const QString& line);

protected:
    void run() override;

private:
    void acceptWaiting(qint64 now);
    void admit(qintptr descriptor, qint64 now);
    // Words the connection's reports and lets go of it once it has ended.
    void settle(HttpdConnection* connection);
    // Drops the connections asked to give their places up, and answers
    // those given one.
    void attendAll(qint64 now);
    // attendAll until no connection of its own asks for attention any more.
    void attendAsked(qint64 now);
    void tick(qint64 now);
    void endAll(qint64 now);
    std::vector<HttpdConnection*> held() const;

    static QString announcement(const QString& custName);

    qintptr socketDescriptor;
    HttpdLimits m_limits;
    HttpdPlaces* m_places;
    HttpdSnapshotCache* m_snapshots;
    HttpdPoller m_poller;
    std::atomic<bool> m_attention{false};
    QMutex m_attendedMutex;
    std::vector<HttpdConnection*> m_attended;

    // Used by the serving thread alone.
    std::unordered_map<HttpdConnection*, std::unique_ptr<HttpdConnection>> m_connections;
    // Ended during one round of events, freed after it: later events of the round may name them.
    std::vector<std::unique_ptr<HttpdConnection>> m_ended;
    qint64 m_acceptResumesAt = -1;
    // Resting while connections that gave their places up close: since when
    // (-1 when not), and whether HttpdPlaces has said that fewer do now.
    qint64 m_restingSince = -1;
    std::atomic<bool> m_resume{false};
    qint64 m_idleSince = 0;
};
