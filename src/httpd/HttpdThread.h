#pragma once
// Serves one accepted connection in a thread of its own: reads the request
// within its limits, answers a served name with the header and the file, and
// reports each step worth logging as one line. The socket is made, used and
// destroyed inside run(), so no other thread ever touches it.

#include "HttpdLimits.h"

#include <QAbstractSocket>
#include <QThread>

class QTcpSocket;

class HttpdThread : public QThread
{
    Q_OBJECT

public:
    // Takes over descriptor: run() closes it on every path, and so does the
    // caller through closeDescriptor() if the thread never runs.
    explicit HttpdThread(qintptr descriptor, const HttpdLimits& limits = HttpdLimits());
    // Asks a still running connection to end and waits for it.
    ~HttpdThread() override;

    // Closes a native socket descriptor that no socket object took over.
    static void closeDescriptor(qintptr descriptor);

signals:
    void error(QAbstractSocket::SocketError socketError);
    void singleRequest(const QString& line);

protected:
    void run() override;

private:
    void getMessage(QTcpSocket& socket);
    bool sendFile(QTcpSocket& socket, const QString& custName);
    void answer(QTcpSocket& socket, const QByteArray& bytes);
    // Waits until at most keep bytes are left unwritten; false when the peer
    // went away, took nothing for the idle time, or a stop was requested.
    bool drain(QTcpSocket& socket, qint64 keep);
    void closeSocket(QTcpSocket& socket);

    static QString announcement(const QString& custName);

    qintptr socketDescriptor;
    HttpdLimits m_limits;
};
