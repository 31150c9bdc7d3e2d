#include "HttpdThread.h"

#include "HttpdConnection.h"
#include "HttpdPlaces.h"
#include "HttpdRequest.h"
#include "HttpdSocket.h"
#include "Log.h"

namespace {
// Accepted in one go before the connections already held get their turn.
constexpr int kAcceptsPerRound = 64;
// How long (ms) the copies of the files outlive the last connection.
constexpr qint64 kSnapshotsKeptMs = 10000;
} // namespace

HttpdThread::HttpdThread(qintptr descriptor, const HttpdLimits& limits, HttpdPlaces* places,
                         HttpdSnapshotCache* snapshots)
    : QThread(nullptr), socketDescriptor(descriptor), m_limits(limits), m_places(places),
      m_snapshots(snapshots)
{
}

HttpdThread::~HttpdThread()
{
    requestInterruption();
    m_poller.wake();
    wait();
}

void HttpdThread::attend(HttpdConnection* connection)
{
    {
        QMutexLocker lock(&m_attendedMutex);
        m_attended.push_back(connection);
    }
    m_attention = true;
    // The thread itself looks again before it waits.
    if (QThread::currentThread() != this)
        m_poller.wake();
}

void HttpdThread::resumeAccepting()
{
    m_resume = true;
    if (QThread::currentThread() != this)
        m_poller.wake();
}

void HttpdThread::run()
{
    HttpdSocket::ignoreBrokenPipe();
    if (!m_poller.isValid()) {
        qCWarning(lcHttpd) << "no event queue for the server";
        emit error(QAbstractSocket::SocketResourceError);
        return;
    }
    m_poller.watch(socketDescriptor, HttpdSocket::Readable, this);
    qint64 lastTick = m_places->now();
    while (!isInterruptionRequested()) {
        if (m_resume.exchange(false) && m_restingSince >= 0) {
            qCDebug(lcHttpd).nospace() << "accepting resumes after " << m_places->now() - m_restingSince
                                       << " ms, " << m_places->leaving() << " connections still closing";
            m_restingSince = -1;
            m_poller.watch(socketDescriptor, HttpdSocket::Readable, this);
        }
        const std::vector<HttpdPoller::Ready>& ready = m_poller.wait(m_limits.pollSliceMs);
        const qint64 now = m_places->now();
        if (m_attention.exchange(false))
            attendAll(now);
        for (const HttpdPoller::Ready& event : ready) {
            if (event.key == this) {
                acceptWaiting(now);
                continue;
            }
            auto* connection = static_cast<HttpdConnection*>(event.key);
            if (connection->stage() == HttpdConnection::Stage::Done)
                continue;
            connection->onEvents(event.events, now);
            settle(connection);
        }
        if (now - lastTick >= m_limits.pollSliceMs) {
            tick(now);
            lastTick = now;
        }
        // What this round asked of its own connections, before the next wait.
        attendAsked(now);
        m_ended.clear();
    }
    m_places->forgetResting(this);
    endAll(m_places->now());
    m_poller.watch(socketDescriptor, 0, this);
}

void HttpdThread::acceptWaiting(qint64 now)
{
    for (int i = 0; i < kAcceptsPerRound; ++i) {
        // A newcomer may take the place of one that has yet to close, whose
        // descriptor is open until its thread gets to it: newcomers wait in
        // the system's queue while too many are on their way out, so that an
        // answer always has a descriptor for its file.
        if (m_places->restAccepting(this)) {
            m_poller.watch(socketDescriptor, 0, this);
            m_restingSince = now;
            qCDebug(lcHttpd) << "accepting rests:" << m_places->leaving()
                             << "connections that gave their places up are still closing";
            return;
        }
        const qint64 accepted = HttpdSocket::accept(socketDescriptor);
        if (accepted == HttpdSocket::WouldBlock)
            return;
        if (accepted == HttpdSocket::OutOfDescriptors) {
            // The connection stays queued; accepting resumes once descriptors may have come free.
            qCDebug(lcHttpd) << "no descriptor for a connection, accepting rests" << m_limits.acceptRetryMs
                             << "ms";
            m_poller.watch(socketDescriptor, 0, this);
            m_acceptResumesAt = now + m_limits.acceptRetryMs;
            return;
        }
        if (accepted >= 0)
            admit(qintptr(accepted), now);
        // Those of its own that gave their places up close before the next comes.
        attendAsked(now);
    }
}

void HttpdThread::admit(qintptr descriptor, qint64 now)
{
    const QHostAddress peer = HttpdSocket::peerAddress(descriptor);
    if (peer.isNull()) {
        HttpdSocket::closeDescriptor(descriptor);
        return;
    }
    auto owned =
        std::make_unique<HttpdConnection>(descriptor, peer, now, m_limits, m_snapshots, m_poller, this);
    HttpdConnection* connection = owned.get();
    const HttpdPlaces::Admission admission = m_places->admit(connection);
    if (admission == HttpdPlaces::Admission::Refused)
        return; // the connection resets as it goes
    if (admission == HttpdPlaces::Admission::Hold)
        connection->hold();
    m_connections.emplace(connection, std::move(owned));
    if (!connection->open(m_places)) {
        emit error(QAbstractSocket::UnsupportedSocketOperationError);
        connection->drop(now);
        settle(connection);
        return;
    }
    if (admission == HttpdPlaces::Admission::Hold)
        return;
    // Phones send the request line in one packet, which is mostly here already.
    connection->onEvents(HttpdSocket::Readable, now);
    settle(connection);
}

void HttpdThread::settle(HttpdConnection* connection)
{
    const QVector<HttpdConnection::Report> reports = connection->takeReports();
    for (HttpdConnection::Report report : reports) {
        switch (report) {
        case HttpdConnection::Report::Announced:
            emit singleRequest(announcement(connection->name()));
            break;
        case HttpdConnection::Report::Finished:
            emit singleRequest(tr("Server has received the request, send cust file finished."));
            break;
        case HttpdConnection::Report::Missing:
            emit singleRequest(tr("Can not find the cust file, transmit failed."));
            break;
        case HttpdConnection::Report::BrokenOff:
            emit singleRequest(tr("The terminal did not take the whole cust file, transmit failed."));
            break;
        }
    }
    if (connection->stage() != HttpdConnection::Stage::Done)
        return;
    const auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return;
    m_ended.push_back(std::move(it->second));
    m_connections.erase(it);
}

void HttpdThread::attendAll(qint64 now)
{
    std::vector<HttpdConnection*> attended;
    {
        QMutexLocker lock(&m_attendedMutex);
        attended.swap(m_attended);
    }
    for (HttpdConnection* connection : attended) {
        // Ended meanwhile, and perhaps its memory taken by a newer one, whose flags tell nothing.
        if (!m_connections.count(connection))
            continue;
        if (connection->isAskedToYield())
            connection->drop(now);
        else if (connection->takeGrant())
            connection->onGranted(now);
        else
            continue;
        settle(connection);
    }
}

void HttpdThread::attendAsked(qint64 now)
{
    while (m_attention.exchange(false))
        attendAll(now);
}

void HttpdThread::tick(qint64 now)
{
    // Should a word that fewer connections are closing ever be missed.
    if (m_restingSince >= 0 && m_places->leaving() < m_places->leavingBound())
        m_resume = true;
    if (m_acceptResumesAt >= 0 && now >= m_acceptResumesAt) {
        m_acceptResumesAt = -1;
        m_poller.watch(socketDescriptor, HttpdSocket::Readable, this);
    }
    // Readers become slow with time, not with events.
    m_places->rebalance();
    for (HttpdConnection* connection : held()) {
        connection->onTick(now);
        settle(connection);
    }
    // The copies of the files are kept for the next phones while connections
    // come and go, and given back a while after the last one ended.
    if (m_places->count() > 0) {
        m_idleSince = now;
    } else if (m_idleSince >= 0 && now - m_idleSince >= kSnapshotsKeptMs) {
        if (m_snapshots)
            m_snapshots->clear();
        m_idleSince = -1;
    }
}

void HttpdThread::endAll(qint64 now)
{
    for (HttpdConnection* connection : held()) {
        connection->drop(now);
        settle(connection);
    }
    m_ended.clear();
}

std::vector<HttpdConnection*> HttpdThread::held() const
{
    std::vector<HttpdConnection*> connections;
    connections.reserve(m_connections.size());
    for (const auto& entry : m_connections)
        connections.push_back(entry.first);
    return connections;
}

QString HttpdThread::announcement(const QString& custName)
{
    // Same order as HttpdRequest::servedNames(); the texts differ in case and punctuation.
    static const char* const texts[] = {
        QT_TR_NOOP("One terminal request for askelcust."),
        QT_TR_NOOP("One terminal request for brenitcust."),
        QT_TR_NOOP("One terminal request for brenitv2cust."),
        QT_TR_NOOP("One terminal request for imbrelcust."),
        QT_TR_NOOP("One terminal request for delmorcust."),
        QT_TR_NOOP("One terminal request for fenziccust."),
        QT_TR_NOOP("One terminal request for esquincust."),
        QT_TR_NOOP("one terminal request for halviccust,"),
        QT_TR_NOOP("one terminal request for gorvidcust,"),
    };
    const int index = HttpdRequest::servedNames().indexOf(custName);
    return index >= 0 ? tr(texts[index]) : QString();
}
