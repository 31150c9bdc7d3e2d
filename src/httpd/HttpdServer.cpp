#include "HttpdServer.h"

#include "HttpdDescriptors.h"
#include "HttpdPlaces.h"
#include "HttpdSocket.h"
#include "HttpdThread.h"
#include "Log.h"

HttpdServer::HttpdServer(QObject* parent) : QTcpServer(parent) {}

HttpdServer::~HttpdServer()
{
    stopServing();
}

void HttpdServer::setLimits(const HttpdLimits& limits)
{
    m_limits = limits;
}

bool HttpdServer::listen(const QHostAddress& address, quint16 port)
{
    stopServing();
    if (!QTcpServer::listen(address, port))
        return false;
    // The serving threads accept; the window's event loop never does.
    pauseAccepting();
    HttpdSocket::widenBacklog(socketDescriptor());

    HttpdLimits serving = m_limits;
    serving.maxConnections = HttpdDescriptors::places(m_limits);
    serving.reservedConnections = qMin(m_limits.reservedConnections, serving.maxConnections / 4);
    qCDebug(lcHttpd) << "serving" << serving.maxConnections << "connections at once";
    m_places = std::make_unique<HttpdPlaces>(serving);
    for (int i = 0; i < qMax(1, m_limits.serveThreads); ++i) {
        auto thread =
            std::make_unique<HttpdThread>(socketDescriptor(), serving, m_places.get(), &m_snapshots);
        connect(thread.get(), &HttpdThread::singleRequest, this, &HttpdServer::requestServer);
        thread->start();
        if (thread->isRunning() || thread->isFinished())
            m_threads.push_back(std::move(thread));
    }
    if (m_threads.empty()) {
        qCWarning(lcHttpd) << "no thread to serve connections";
        stopServing();
        return false;
    }
    return true;
}

int HttpdServer::connectionCount() const
{
    return m_places ? m_places->count() : 0;
}

int HttpdServer::places() const
{
    return m_places && isListening() ? m_places->places() : 0;
}

void HttpdServer::stopServing()
{
    // The threads let go of the listening socket before it is closed.
    for (const auto& thread : m_threads)
        thread->requestInterruption();
    m_threads.clear();
    close();
    m_snapshots.clear();
}
