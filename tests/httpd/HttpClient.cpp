/*
 * Test client for the HTTP server: it connects to a localhost port, optionally from a bound
 * address, and collects every reply byte in data. Bytes sent before the connection exists wait in
 * unsent and go out on connect, together with a pending endInput. pause caps the read buffer and
 * stops reading, so the server's writes back up. keepTalking makes each read answer with a
 * numbered header line.
 */
#include "HttpClient.h"

#include <QFile>
#include <QHostAddress>
#include <QtEndian>

#include <cstring>
#include <sys/socket.h>

HttpClient::HttpClient(quint16 port, const QHostAddress& from)
{
    // The socket is the context object, so the lambdas die with it.
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [this] { take(); });
    // Reading before setting closed keeps the last bytes the server sent.
    QObject::connect(&socket, &QTcpSocket::disconnected, &socket, [this] {
        take();
        closed = true;
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &socket, [this] {
        // Only an error that leaves the socket unconnected ends the client; one while still
        // connected lets reading go on.
        if (socket.state() != QAbstractSocket::ConnectedState) {
            take();
            closed = true;
        }
    });
    QObject::connect(&socket, &QTcpSocket::connected, &socket, [this] {
        socket.write(unsent);
        unsent.clear();
        if (ending)
            endInput();
    });
    if (!from.isNull())
        socket.bind(from);
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
}

void HttpClient::send(const QByteArray& bytes)
{
    if (socket.state() == QAbstractSocket::ConnectedState)
        socket.write(bytes);
    else
        unsent += bytes;
}

void HttpClient::endInput()
{
    ending = true;
    // When not yet connected, the ending flag has the connected handler do this later.
    if (socket.state() != QAbstractSocket::ConnectedState)
        return;
    // QTcpSocket has no half-close of its own.
    socket.flush();
    // Queued bytes must reach the kernel before shutdown, or they would never be sent; a wait that
    // times out after 5 s stops the loop.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
    }
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
}

void HttpClient::keepTalking()
{
    talking = true;
}

void HttpClient::pause(qint64 readBufferSize)
{
    paused = true;
    socket.setReadBufferSize(readBufferSize);
}

void HttpClient::resume()
{
    paused = false;
    socket.setReadBufferSize(0);
    take();
}

void HttpClient::take()
{
    // While paused, bytes stay in the capped socket buffer instead of moving into data.
    if (paused || !socket.isOpen())
        return;
    data += socket.readAll();
    if (talking && socket.state() == QAbstractSocket::ConnectedState)
        socket.write("X-Still-Talking: " + QByteArray::number(++linesSent) + "\r\n");
}

QByteArray HttpClient::body() const
{
    // Empty until the blank line after the header has arrived.
    const int end = data.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : data.mid(end + 4);
}

QByteArray HttpClient::header() const
{
    const int end = data.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : data.left(end + 4);
}

QByteArray patternBytes(qint64 size, quint8 salt)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += 8) {
        uchar word[8];
        // Each 8-byte word is its offset, big-endian, with salt in the top byte: salt 1 at offset
        // 16 gives 01 00 00 00 00 00 00 10. The last word is cut short when size is not a multiple
        // of 8.
        qToBigEndian<quint64>(quint64(offset) | (quint64(salt) << 56), word);
        memcpy(bytes.data() + offset, word, size_t(qMin<qint64>(8, size - offset)));
    }
    return bytes;
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
