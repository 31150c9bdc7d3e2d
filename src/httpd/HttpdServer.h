#pragma once
// Listens for phones and gives every accepted connection its own HttpdThread,
// up to a bound overall and one per peer address, with the last places kept
// for addresses that hold few; it keeps the live connections so that stopping
// the server can end them and wait for them. It accepts a bounded number of
// connections per turn of the event loop, which runs the window too.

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
    // Whether peer, which holds held connections, may take one more place.
    bool hasPlaceFor(int held) const;
    // Stops taking connections until the event loop has turned once.
    void yieldAccepting();
    // Drops a connection from the books; false when it was not there.
    bool forget(HttpdThread* thread);

    HttpdLimits m_limits;
    QHash<HttpdThread*, QHostAddress> m_threads;
    QHash<QHostAddress, int> m_perPeer;
    int m_acceptedThisTurn = 0;
    bool m_yielding = false;
    HttpdSnapshotCache m_snapshots;
    // The copies of the files are kept for the next phones while connections
    // come and go, and given back a while after the last one ended; the
    // timer runs only while none is served, so a busy server never touches it.
    QTimer m_snapshotsIdle;
};
