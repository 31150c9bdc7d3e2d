#pragma once
// Listens for phones and hands the listening socket to one HttpdThread, which
// accepts and serves every connection away from the window's event loop:
// nothing the window does can delay a phone. The number of places follows
// from the descriptors the process may still open.

#include "HttpdLimits.h"
#include "HttpdSnapshotCache.h"

#include <QHostAddress>
#include <QTcpServer>

#include <memory>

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

    // Listens as QTcpServer does and starts the serving thread, which accepts
    // from then on; false when either fails.
    bool listen(const QHostAddress& address = QHostAddress::Any, quint16 port = 0);

    // Connections held now.
    int connectionCount() const;
    // Connections that may be held at once while listening; 0 otherwise.
    int places() const { return m_places; }

    // Stops accepting, ends every connection and waits until the serving
    // thread has; it notices within HttpdLimits::pollSliceMs.
    void stopServing();

signals:
    void requestServer(const QString& line);

private:
    HttpdLimits m_limits;
    int m_places = 0;
    HttpdSnapshotCache m_snapshots;
    std::unique_ptr<HttpdThread> m_thread;
};
