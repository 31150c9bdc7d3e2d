#include "HttpdServer.h"

#include "HttpdDescriptors.h"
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
    // The serving thread accepts; the window's event loop never does.
    pauseAccepting();
    HttpdSocket::widenBacklog(socketDescriptor());

    HttpdLimits serving = m_limits;
    serving.maxConnections = HttpdDescriptors::places(m_limits);
    serving.reservedConnections = qMin(m_limits.reservedConnections, serving.maxConnections / 4);
    qCDebug(lcHttpd) << "serving" << serving.maxConnections << "connections at once";
    m_thread = std::make_unique<HttpdThread>(socketDescriptor(), serving, &m_snapshots);
    connect(m_thread.get(), &HttpdThread::singleRequest, this, &HttpdServer::requestServer);
    m_thread->start();
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        qCWarning(lcHttpd) << "no thread to serve connections";
        m_thread.reset();
        close();
        return false;
    }
    m_places = serving.maxConnections;
    return true;
}

int HttpdServer::connectionCount() const
{
    return m_thread ? m_thread->connectionCount() : 0;
}

void HttpdServer::stopServing()
{
    // The thread lets go of the listening socket before it is closed.
    if (m_thread) {
        m_thread->requestInterruption();
        m_thread->wait();
    }
    close();
    m_places = 0;
    m_snapshots.clear();
}
