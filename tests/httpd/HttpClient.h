#pragma once
// A raw client for the server tests: connects to 127.0.0.1, sends what the
// test gives, and collects every byte until the server closes. It runs on the
// test's event loop, so the server's accepting side keeps working meanwhile.

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

class HttpClient
{
public:
    // from: the local address to connect from; any when null.
    explicit HttpClient(quint16 port, const QHostAddress& from = QHostAddress());

    // Bytes given before the connection is up go out once it is.
    void send(const QByteArray& bytes);
    // Ends the sending side once everything given went out; receiving goes on.
    void endInput();
    // From now on every read is followed by another header line, as a
    // client does that keeps talking while it takes the answer.
    void keepTalking();
    // While paused, received bytes stay unread so the server's sending stalls.
    void pause(qint64 readBufferSize);
    void resume();

    bool isConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    bool isClosed() const { return closed; }
    qint64 pendingBytes() const { return socket.bytesAvailable(); }
    const QByteArray& received() const { return data; }
    // The bytes after the end of the header; empty when there is no header.
    QByteArray body() const;
    QByteArray header() const;

private:
    void take();

    QTcpSocket socket;
    QByteArray data;
    QByteArray unsent;
    bool closed = false;
    bool paused = false;
    bool ending = false;
    bool talking = false;
    int linesSent = 0;
};

// A file of size bytes whose every 8-byte word holds its own offset, so that
// any misplaced or foreign byte shows.
QByteArray patternBytes(qint64 size, quint8 salt = 0);
bool writeFile(const QString& name, const QByteArray& bytes);
QByteArray readFile(const QString& name);
