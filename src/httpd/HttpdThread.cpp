#include "HttpdThread.h"

#include "HttpdAnswer.h"
#include "HttpdRequest.h"
#include "Log.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <unistd.h>
#endif

HttpdThread::HttpdThread(qintptr descriptor, const HttpdLimits& limits)
    : QThread(nullptr), socketDescriptor(descriptor), m_limits(limits)
{
}

HttpdThread::~HttpdThread()
{
    requestInterruption();
    wait();
}

void HttpdThread::closeDescriptor(qintptr descriptor)
{
#ifdef Q_OS_WIN
    ::closesocket(SOCKET(descriptor));
#else
    ::close(int(descriptor));
#endif
}

void HttpdThread::run()
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(socketDescriptor)) {
        closeDescriptor(socketDescriptor);
        emit error(socket.error());
        return;
    }
    // Bytes past the request limits stay with the system instead of piling up here.
    socket.setReadBufferSize(m_limits.maxHeaderBytes + 1);
    getMessage(socket);
}

void HttpdThread::getMessage(QTcpSocket& socket)
{
    QElapsedTimer clock;
    clock.start();
    QByteArray received;
    HttpdRequest::Verdict verdict;
    for (;;) {
        received += socket.read(m_limits.maxHeaderBytes + 1 - received.size());
        verdict = HttpdRequest::parse(received, m_limits);
        if (verdict.status != HttpdRequest::Status::Incomplete)
            break;
        const qint64 left = m_limits.requestTimeoutMs - clock.elapsed();
        if (left <= 0 || socket.state() != QAbstractSocket::ConnectedState || isInterruptionRequested()) {
            qCDebug(lcHttpd) << "request not complete, connection dropped";
            socket.abort();
            return;
        }
        socket.waitForReadyRead(int(qMin<qint64>(left, m_limits.pollSliceMs)));
    }

    switch (verdict.status) {
    case HttpdRequest::Status::Served: {
        emit singleRequest(announcement(verdict.name));
        const bool sent = sendFile(socket, verdict.name);
        emit singleRequest(sent ? tr("Server has received the request, send cust file finished.")
                                : tr("Can not find the cust file, transmit failed."));
        break;
    }
    case HttpdRequest::Status::NotServed:
        answer(socket, HttpdAnswer::notFound());
        break;
    case HttpdRequest::Status::TooLarge:
    case HttpdRequest::Status::Incomplete:
        answer(socket, HttpdAnswer::badRequest());
        break;
    }
}

bool HttpdThread::sendFile(QTcpSocket& socket, const QString& custName)
{
    // One open file from first byte to last: a file replaced meanwhile is not mixed in.
    QFile file(HttpdAnswer::sourceFile(custName));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcHttpd) << "cannot open" << file.fileName() << file.errorString();
        closeSocket(socket);
        return false;
    }
    const qint64 size = file.size();
    socket.write(HttpdAnswer::header(QDateTime::currentDateTime()));

    QByteArray chunk(m_limits.chunkBytes, Qt::Uninitialized);
    qint64 sent = 0;
    while (sent < size) {
        const qint64 got = file.read(chunk.data(), qMin<qint64>(chunk.size(), size - sent));
        // A file that shrank or failed under us: the peer must not take a short body for the whole.
        if (got <= 0 || socket.write(chunk.constData(), got) != got || !drain(socket, m_limits.chunkBytes)) {
            qCDebug(lcHttpd) << "transfer of" << file.fileName() << "broken off after" << sent << "of"
                             << size;
            socket.abort();
            return false;
        }
        sent += got;
    }
    if (!drain(socket, 0)) {
        socket.abort();
        return false;
    }
    closeSocket(socket);
    return true;
}

void HttpdThread::answer(QTcpSocket& socket, const QByteArray& bytes)
{
    socket.write(bytes);
    if (drain(socket, 0))
        closeSocket(socket);
    else
        socket.abort();
}

bool HttpdThread::drain(QTcpSocket& socket, qint64 keep)
{
    QElapsedTimer idle;
    idle.start();
    while (socket.bytesToWrite() > keep) {
        if (socket.state() != QAbstractSocket::ConnectedState || isInterruptionRequested())
            return false;
        if (socket.waitForBytesWritten(m_limits.pollSliceMs))
            idle.restart();
        else if (idle.elapsed() >= m_limits.sendIdleTimeoutMs)
            return false;
        // Unread input left in the system at close would make it reset the connection.
        socket.skip(socket.bytesAvailable());
    }
    return true;
}

void HttpdThread::closeSocket(QTcpSocket& socket)
{
    socket.skip(socket.bytesAvailable());
    socket.disconnectFromHost();
    QElapsedTimer clock;
    clock.start();
    while (socket.state() != QAbstractSocket::UnconnectedState && !isInterruptionRequested() &&
           clock.elapsed() < m_limits.sendIdleTimeoutMs)
        socket.waitForDisconnected(m_limits.pollSliceMs);
}

QString HttpdThread::announcement(const QString& custName)
{
    // Same order as HttpdRequest::servedNames(); the texts differ in case and punctuation.
    static const char* const texts[] = {
        QT_TR_NOOP("One terminal request for askelcust."),
        QT_TR_NOOP("One terminal request for brenitcust."),
        QT_TR_NOOP("One terminal request for brenitv2cust."),
        QT_TR_NOOP("One terminal request for imbrelcust."),
        QT_TR_NOOP("One terminal request for delmorcust."),
        QT_TR_NOOP("One terminal request for fenziccust."),
        QT_TR_NOOP("One terminal request for esquincust."),
        QT_TR_NOOP("one terminal request for halviccust,"),
        QT_TR_NOOP("one terminal request for gorvidcust,"),
    };
    const int index = HttpdRequest::servedNames().indexOf(custName);
    return index >= 0 ? tr(texts[index]) : QString();
}
