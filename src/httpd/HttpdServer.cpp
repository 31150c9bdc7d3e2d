#include "HttpdServer.h"

#include "HttpdThread.h"
#include "Log.h"

HttpdServer::HttpdServer(QObject* parent) : QTcpServer(parent) {}

HttpdServer::~HttpdServer()
{
    stopServing();
    qDeleteAll(m_threads);
    m_threads.clear();
}

void HttpdServer::setLimits(const HttpdLimits& limits)
{
    m_limits = limits;
}

void HttpdServer::stopServing()
{
    close();
    for (HttpdThread* thread : qAsConst(m_threads))
        thread->requestInterruption();
    for (HttpdThread* thread : qAsConst(m_threads))
        thread->wait();
}

void HttpdServer::incomingConnection(qintptr descriptor)
{
    if (m_threads.size() >= m_limits.maxConnections) {
        qCDebug(lcHttpd) << "connection limit" << m_limits.maxConnections << "reached, connection closed";
        HttpdThread::closeDescriptor(descriptor);
        return;
    }

    auto* thread = new HttpdThread(descriptor, m_limits);
    connect(thread, &HttpdThread::singleRequest, this, &HttpdServer::requestServer);
    // Only a thread still in the set is reaped here; the destructor takes the rest.
    connect(thread, &QThread::finished, this, [this, thread] {
        if (m_threads.remove(thread))
            thread->deleteLater();
    });
    m_threads.insert(thread);
    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        qCWarning(lcHttpd) << "no thread for a connection, connection closed";
        m_threads.remove(thread);
        delete thread;
        HttpdThread::closeDescriptor(descriptor);
    }
}
