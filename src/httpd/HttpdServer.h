#pragma once
// Listens for phones and gives every accepted connection its own HttpdThread,
// up to a bound; it keeps the live connections so that stopping the server
// can end them and wait for them.

#include "HttpdLimits.h"

#include <QSet>
#include <QTcpServer>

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
    HttpdLimits m_limits;
    QSet<HttpdThread*> m_threads;
};
