#include "HttpdThread.h"

#include "HttpdConnection.h"
#include "HttpdRequest.h"
#include "HttpdSocket.h"
#include "Log.h"

#include <QElapsedTimer>

namespace {
// Accepted in one go before the connections already held get their turn.
constexpr int kAcceptsPerRound = 64;
// How long (ms) the copies of the files outlive the last connection.
constexpr qint64 kSnapshotsKeptMs = 10000;
} // namespace

HttpdThread::HttpdThread(qintptr descriptor, const HttpdLimits& limits, HttpdSnapshotCache* snapshots)
    : QThread(nullptr), socketDescriptor(descriptor), m_limits(limits), m_snapshots(snapshots)
{
}

HttpdThread::~HttpdThread()
{
    requestInterruption();
    wait();
}

void HttpdThread::run()
{
    HttpdSocket::ignoreBrokenPipe();
    m_poller = std::make_unique<HttpdPoller>();
    if (!m_poller->isValid()) {
        qCWarning(lcHttpd) << "no event queue for the server";
        emit error(QAbstractSocket::SocketResourceError);
        return;
    }
    m_poller->watch(socketDescriptor, HttpdSocket::Readable, this);
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    while (!isInterruptionRequested()) {
        const std::vector<HttpdPoller::Ready>& ready = m_poller->wait(m_limits.pollSliceMs);
        const qint64 now = clock.elapsed();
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
        m_ended.clear();
    }
    endAll(clock.elapsed());
    m_poller.reset();
}

void HttpdThread::acceptWaiting(qint64 now)
{
    for (int i = 0; i < kAcceptsPerRound; ++i) {
        const qint64 accepted = HttpdSocket::accept(socketDescriptor);
        if (accepted == HttpdSocket::WouldBlock)
            return;
        if (accepted == HttpdSocket::OutOfDescriptors) {
            // The connection stays queued; accepting resumes once descriptors may have come free.
            qCDebug(lcHttpd) << "no descriptor for a connection, accepting rests" << m_limits.acceptRetryMs << "ms";
            m_poller->watch(socketDescriptor, 0, this);
            m_acceptResumesAt = now + m_limits.acceptRetryMs;
            return;
        }
        if (accepted >= 0)
            admit(qintptr(accepted), now);
    }
}

void HttpdThread::admit(qintptr descriptor, qint64 now)
{
    const QHostAddress peer = HttpdSocket::peerAddress(descriptor);
    if (peer.isNull() || !makePlaceFor(peer, now)) {
        HttpdSocket::closeDescriptor(descriptor);
        return;
    }
    auto owned = std::make_unique<HttpdConnection>(descriptor, peer, now, m_limits, m_snapshots, *m_poller);
    HttpdConnection* connection = owned.get();
    if (!connection->open()) {
        emit error(QAbstractSocket::UnsupportedSocketOperationError);
        return;
    }
    m_connections.emplace(connection, std::move(owned));
    ++m_perPeer[peer];
    m_count = int(m_connections.size());
    // Phones send the request line in one packet, which is mostly here already.
    connection->onEvents(HttpdSocket::Readable, now);
    settle(connection);
}

bool HttpdThread::makePlaceFor(const QHostAddress& peer, qint64 now)
{
    auto hasFreePlace = [this](int held) {
        const int free = m_limits.maxConnections - int(m_connections.size());
        return free > 0 && (held < m_limits.lightPeerConnections || free > m_limits.reservedConnections);
    };
    int held = m_perPeer.value(peer);
    if (held < m_limits.maxConnectionsPerPeer && hasFreePlace(held))
        return true;
    held -= endingAt(peer, now);
    if (held >= m_limits.maxConnectionsPerPeer) {
        qCDebug(lcHttpd) << peer << "holds" << held << "connections, connection closed";
        return false;
    }
    if (hasFreePlace(held))
        return true;
    HttpdConnection* yielding = yieldingConnection(held, now);
    if (!yielding) {
        qCDebug(lcHttpd) << "no place for" << peer << "holding" << held << "connections, connection closed";
        return false;
    }
    yielding->drop(now);
    settle(yielding);
    return true;
}

HttpdConnection* HttpdThread::yieldingConnection(int held, qint64 now) const
{
    HttpdConnection* waiting = nullptr;
    HttpdConnection* stalled = nullptr;
    for (const auto& entry : m_connections) {
        HttpdConnection* connection = entry.first;
        if (connection->stage() == HttpdConnection::Stage::Request) {
            // Phones send the line at once: the longer a connection has gone
            // without, the surer it is no phone.
            if (!waiting || connection->acceptedAt() < waiting->acceptedAt())
                waiting = connection;
        } else if (now - connection->progressAt() >= m_limits.stallMs &&
                   m_perPeer.value(connection->peer()) > held + 1 &&
                   (!stalled || connection->progressAt() < stalled->progressAt())) {
            // Stalled readers of one crowd would otherwise take each other's places at once.
            stalled = connection;
        }
    }
    return waiting ? waiting : stalled;
}

int HttpdThread::endingAt(const QHostAddress& peer, qint64 now)
{
    // A phone that fetches again closes its last connection just before; its
    // end may not have been read yet.
    int ended = 0;
    std::vector<HttpdConnection*> lingering;
    for (const auto& entry : m_connections) {
        if (entry.first->stage() == HttpdConnection::Stage::Lingering && entry.first->peer() == peer)
            lingering.push_back(entry.first);
    }
    for (HttpdConnection* connection : lingering) {
        connection->onEvents(HttpdSocket::Readable, now);
        ended += connection->stage() == HttpdConnection::Stage::Done ? 1 : 0;
        settle(connection);
    }
    return ended;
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
    const auto peer = m_perPeer.find(connection->peer());
    if (peer != m_perPeer.end() && --peer.value() <= 0)
        m_perPeer.erase(peer);
    m_ended.push_back(std::move(it->second));
    m_connections.erase(it);
    m_count = int(m_connections.size());
}

void HttpdThread::tick(qint64 now)
{
    if (m_acceptResumesAt >= 0 && now >= m_acceptResumesAt) {
        m_acceptResumesAt = -1;
        m_poller->watch(socketDescriptor, HttpdSocket::Readable, this);
    }
    std::vector<HttpdConnection*> held;
    held.reserve(m_connections.size());
    for (const auto& entry : m_connections)
        held.push_back(entry.first);
    for (HttpdConnection* connection : held) {
        connection->onTick(now);
        settle(connection);
    }
    // The copies of the files are kept for the next phones while connections
    // come and go, and given back a while after the last one ended.
    if (!m_connections.empty()) {
        m_idleSince = now;
    } else if (m_idleSince >= 0 && now - m_idleSince >= kSnapshotsKeptMs) {
        if (m_snapshots)
            m_snapshots->clear();
        m_idleSince = -1;
    }
}

void HttpdThread::endAll(qint64 now)
{
    m_poller->watch(socketDescriptor, 0, this);
    std::vector<HttpdConnection*> held;
    for (const auto& entry : m_connections)
        held.push_back(entry.first);
    for (HttpdConnection* connection : held) {
        connection->drop(now);
        settle(connection);
    }
    m_ended.clear();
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
