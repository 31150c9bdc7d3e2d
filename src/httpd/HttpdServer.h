#pragma once
// Listens for phones and hands the listening socket to a few HttpdThreads,
// which accept and serve every connection away from the window's event loop:
// nothing the window does can delay a phone. The number of places follows
// from the descriptors the process may still open. The connections turned
// away for want of a place are told in the log a line a second at most, so
// that a crowd cannot drown the log nor the window in them.

#include "HttpdLimits.h"
#include "HttpdSnapshotCache.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include <memory>
#include <vector>

class HttpdPlaces;
class HttpdThread;

class HttpdServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit HttpdServer(QObject* parent = nullptr);
    // Stops serving first, so no connection outlives the server.
    ~HttpdServer() override;

    // Limits for the next listen().
    void setLimits(const HttpdLimits& limits);
    const HttpdLimits& limits() const { return m_limits; }

    // Listens as QTcpServer does and starts the serving threads, which accept
    // from then on; false when listening fails or no thread starts.
    bool listen(const QHostAddress& address = QHostAddress::Any, quint16 port = 0);

    // Connections held now.
    int connectionCount() const;
    // Connections that may be held at once while listening; 0 otherwise.
    int places() const;

    // Stops accepting, ends every connection and waits until the serving
    // threads have; they notice at once.
    void stopServing();

signals:
    void requestServer(const QString& line);

private:
    // One line of how many were turned away since the last, and why; none when none were.
    void reportRefusals();

    HttpdLimits m_limits;
    QTimer m_refusalTimer;
    HttpdSnapshotCache m_snapshots;
    std::unique_ptr<HttpdPlaces> m_places;
    std::vector<std::unique_ptr<HttpdThread>> m_threads;
};
