/*
 * Owns the listening socket and the serving threads. listen opens the socket through QTcpServer
 * and stops its own accepting. It sizes one HttpdPlaces from the descriptors the process may still
 * open, then starts HttpdThreads that accept on the same descriptor and share those places and the
 * snapshot cache. A timer turns the refusal counts into one requestServer line a second.
 * stopServing interrupts and drops the threads before the socket closes, then lets go of the
 * cached copies.
 */
#include "HttpdServer.h"

#include "HttpdDescriptors.h"
#include "HttpdPlaces.h"
#include "HttpdSocket.h"
#include "HttpdThread.h"
#include "Log.h"

namespace {
// How often (ms) the refusals gathered meanwhile make a log line.
constexpr int kRefusalReportMs = 1000;
} // namespace

HttpdServer::HttpdServer(QObject* parent) : QTcpServer(parent)
{
    m_refusalTimer.setInterval(kRefusalReportMs);
    connect(&m_refusalTimer, &QTimer::timeout, this, &HttpdServer::reportRefusals);
}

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
    // Any earlier threads and socket go first, so a second listen never leaves threads accepting
    // on an old descriptor.
    stopServing();
    if (!QTcpServer::listen(address, port))
        return false;
    // The serving threads accept; the window's event loop never does.
    pauseAccepting();
    HttpdSocket::widenBacklog(socketDescriptor());

    HttpdLimits serving = m_limits;
    // The configured connection count gives way to what the descriptors allow. The reserve is
    // capped at a quarter of it: with 100 places, at most 25 are reserved.
    serving.maxConnections = HttpdDescriptors::places(m_limits);
    serving.reservedConnections = qMin(m_limits.reservedConnections, serving.maxConnections / 4);
    qCInfo(lcHttpd) << "serving" << serving.maxConnections << "connections at once";
    m_places = std::make_unique<HttpdPlaces>(serving);
    // At least one thread is started even when serveThreads is 0 or negative.
    for (int i = 0; i < qMax(1, m_limits.serveThreads); ++i) {
        auto thread =
            std::make_unique<HttpdThread>(socketDescriptor(), serving, m_places.get(), &m_snapshots);
        connect(thread.get(), &HttpdThread::singleRequest, this, &HttpdServer::requestServer);
        thread->start();
        // A thread that ran, even one already finished, is kept; one that never started is
        // destroyed as its pointer leaves scope.
        if (thread->isRunning() || thread->isFinished())
            m_threads.push_back(std::move(thread));
    }
    if (m_threads.empty()) {
        qCWarning(lcHttpd) << "no thread to serve connections";
        stopServing();
        return false;
    }
    m_refusalTimer.start();
    return true;
}

int HttpdServer::connectionCount() const
{
    return m_places ? m_places->count() : 0;
}

int HttpdServer::places() const
{
    // m_places stays after stopServing, so isListening decides whether any places are reported.
    return m_places && isListening() ? m_places->places() : 0;
}

void HttpdServer::reportRefusals()
{
    if (!m_places)
        return;
    const HttpdPlaces::Refusals refused = m_places->takeRefusals();
    if (!refused.any())
        return;
    QStringList parts;
    if (refused.noRoom)
        parts << tr("Terminals turned away on arrival: %1, all %2 places to wait in were taken.")
                     .arg(refused.noRoom)
                     .arg(m_places->places());
    if (refused.noPlace)
        parts << tr("Terminals turned away: %1, all %2 places to answer in were taken.")
                     .arg(refused.noPlace)
                     .arg(m_places->places());
    if (refused.displaced)
        parts << tr("Terminals turned away while they waited for a place: %1, newcomers took their places "
                    "to wait in.")
                     .arg(refused.displaced);
    if (refused.addressFull)
        parts << tr("Terminals turned away: %1, their address already held %2 connections.")
                     .arg(refused.addressFull)
                     .arg(m_limits.maxConnectionsPerPeer);
    if (refused.gaveWay)
        parts << tr("Terminals cut off: %1, each had taken less than %2 KB a second while others waited "
                    "for a place.")
                     .arg(refused.gaveWay)
                     .arg(QString::number(m_limits.stallBytes / 1024.0 * 1000.0 / qMax(1, m_limits.stallMs),
                                          'g', 3));
    if (refused.silent)
        parts << tr("Connections closed before they asked for a file: %1, newer ones took their places.")
                     .arg(refused.silent);
    // Every kind of refusal seen goes into this one line, joined by spaces.
    emit requestServer(parts.join(QLatin1Char(' ')));
}

void HttpdServer::stopServing()
{
    m_refusalTimer.stop();
    // The threads let go of the listening socket before it is closed.
    for (const auto& thread : m_threads)
        thread->requestInterruption();
    m_threads.clear();
    close();
    m_snapshots.clear();
}
