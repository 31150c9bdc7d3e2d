#pragma once
// Serves one accepted connection in a thread of its own: reads the request
// within its limits, answers a served name with the header and the file, and
// reports each step worth logging as one line. The socket is made, used and
// destroyed inside run(), so no other thread ever touches it.

#include "HttpdLimits.h"
#include "HttpdSnapshotCache.h"

#include <QAbstractSocket>
#include <QThread>

class HttpdSocket;
class QElapsedTimer;
class QFile;

class HttpdThread : public QThread
{
    Q_OBJECT

public:
    // Takes over descriptor: run() closes it on every path, and so does the
    // caller through HttpdSocket::closeDescriptor() if the thread never runs.
    // Files are sent without copying them through memory only with snapshots,
    // which must outlive the thread.
    explicit HttpdThread(qintptr descriptor, const HttpdLimits& limits = HttpdLimits(),
                         HttpdSnapshotCache* snapshots = nullptr);
    // Asks a still running connection to end and waits for it.
    ~HttpdThread() override;

signals:
    void error(QAbstractSocket::SocketError socketError);
    void singleRequest(const QString& line);

protected:
    void run() override;

private:
    void getMessage(HttpdSocket& socket);
    bool sendFile(HttpdSocket& socket, const QString& custName);
    void answer(HttpdSocket& socket, const QByteArray& bytes);

    // The sending below gives up when the peer went away, took no byte for
    // the idle time (idle restarts at every byte taken), or a stop was requested.
    bool sendAll(HttpdSocket& socket, const char* data, qint64 size, QElapsedTimer& idle);
    // Hands over the first size bytes of the file, from its sealed copy
    // frozen where there is one, never more, and returns how many went; fewer
    // than size when the file ended early or sending broke off.
    qint64 sendBody(HttpdSocket& socket, QFile& file, const HttpdSnapshotCache::Snapshot* frozen, qint64 size,
                    QElapsedTimer& idle);
    bool waitToSend(HttpdSocket& socket, QElapsedTimer& idle);

    static QString announcement(const QString& custName);

    qintptr socketDescriptor;
    HttpdLimits m_limits;
    HttpdSnapshotCache* m_snapshots;
};
