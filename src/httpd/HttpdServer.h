#pragma once
// Listens for phones and gives every accepted connection its own HttpdThread,
// up to a bound overall and one per peer address; it keeps the live
// connections so that stopping the server can end them and wait for them.

#include "HttpdLimits.h"
#include "HttpdSnapshotCache.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

class HttpdThread;

class HttpdServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit HttpdServer(QObject* parent = nullptr);
    // Stops serving first, so no connection thread outlives the server.
    ~HttpdServer() override;

    // Limits for the connections accepted from now on.
    void setLimits(const HttpdLimits& limits);
    const HttpdLimits& limits() const { return m_limits; }

    // Connections whose thread has not been reaped yet.
    int connectionCount() const { return m_threads.size(); }

    // Stops accepting, asks every connection to end and waits until all have.
    // Their threads give up blocking waits within HttpdLimits::pollSliceMs.
    void stopServing();

signals:
    void requestServer(const QString& line);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Drops a connection from the books; false when it was not there.
    bool forget(HttpdThread* thread);

    HttpdLimits m_limits;
    QHash<HttpdThread*, QHostAddress> m_threads;
    QHash<QHostAddress, int> m_perPeer;
    HttpdSnapshotCache m_snapshots;
    // The copies of the files are kept for the next phones while connections
    // come and go, and given back a while after the last one ended; the
    // timer runs only while none is served, so a busy server never touches it.
    QTimer m_snapshotsIdle;
};
