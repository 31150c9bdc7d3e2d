#include "HttpdServer.h"

#include "HttpdSocket.h"
#include "HttpdThread.h"
#include "Log.h"

HttpdServer::HttpdServer(QObject* parent) : QTcpServer(parent)
{
    m_snapshotsIdle.setSingleShot(true);
    m_snapshotsIdle.setInterval(10000);
    connect(&m_snapshotsIdle, &QTimer::timeout, this, [this] { m_snapshots.clear(); });
}

HttpdServer::~HttpdServer()
{
    stopServing();
    qDeleteAll(m_threads.keys());
    m_threads.clear();
    m_perPeer.clear();
}

void HttpdServer::setLimits(const HttpdLimits& limits)
{
    m_limits = limits;
}

void HttpdServer::stopServing()
{
    close();
    for (auto it = m_threads.cbegin(); it != m_threads.cend(); ++it)
        it.key()->requestInterruption();
    for (auto it = m_threads.cbegin(); it != m_threads.cend(); ++it)
        it.key()->wait();
}

void HttpdServer::incomingConnection(qintptr descriptor)
{
    // QTcpServer accepts in a loop until no connection is left waiting, which
    // under a flood never happens; the window must get its turn meanwhile.
    if (++m_acceptedThisTurn >= m_limits.acceptsPerTurn)
        yieldAccepting();
    if (m_threads.size() >= m_limits.maxConnections) {
        qCDebug(lcHttpd) << "connection limit" << m_limits.maxConnections << "reached, connection closed";
        HttpdSocket::closeDescriptor(descriptor);
        return;
    }
    // A peer gone before it asked for anything gets no thread.
    const QHostAddress peer = HttpdSocket::peerAddress(descriptor);
    if (peer.isNull() || HttpdSocket::isAbandoned(descriptor)) {
        HttpdSocket::closeDescriptor(descriptor);
        return;
    }
    const int held = m_perPeer.value(peer);
    if (!hasPlaceFor(held)) {
        qCDebug(lcHttpd) << "no place for" << peer << "holding" << held << "connections, connection closed";
        HttpdSocket::closeDescriptor(descriptor);
        return;
    }
    m_perPeer.insert(peer, held + 1);
    m_snapshotsIdle.stop();

    auto* thread = new HttpdThread(descriptor, m_limits, &m_snapshots);
    connect(thread, &HttpdThread::singleRequest, this, &HttpdServer::requestServer);
    // Only a thread still on the books is reaped here; the destructor takes the rest.
    connect(thread, &QThread::finished, this, [this, thread] {
        if (forget(thread))
            thread->deleteLater();
    });
    m_threads.insert(thread, peer);
    // A connection needs little stack; small stacks are reused by the next
    // thread instead of being mapped and unmapped for every phone.
    thread->setStackSize(256 * 1024);
    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        qCWarning(lcHttpd) << "no thread for a connection, connection closed";
        forget(thread);
        delete thread;
        HttpdSocket::closeDescriptor(descriptor);
    }
}

bool HttpdServer::hasPlaceFor(int held) const
{
    if (held >= m_limits.maxConnectionsPerPeer || m_threads.size() >= m_limits.maxConnections)
        return false;
    return held < m_limits.lightPeerConnections ||
           m_limits.maxConnections - m_threads.size() > m_limits.reservedConnections;
}

void HttpdServer::yieldAccepting()
{
    if (m_yielding)
        return;
    m_yielding = true;
    // With no room for pending connections QTcpServer leaves its accept loop
    // and stops watching the listening socket until it is told to resume.
    const int pending = maxPendingConnections();
    setMaxPendingConnections(0);
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
            m_yielding = false;
            m_acceptedThisTurn = 0;
            setMaxPendingConnections(pending);
            if (isListening())
                resumeAccepting();
        },
        Qt::QueuedConnection);
}

bool HttpdServer::forget(HttpdThread* thread)
{
    const auto it = m_threads.constFind(thread);
    if (it == m_threads.cend())
        return false;
    const auto peer = m_perPeer.find(it.value());
    if (peer != m_perPeer.end() && --peer.value() <= 0)
        m_perPeer.erase(peer);
    m_threads.erase(it);
    if (m_threads.isEmpty())
        m_snapshotsIdle.start();
    return true;
}
