#include "HttpdThread.h"

#include "HttpdAnswer.h"
#include "HttpdRequest.h"
#include "HttpdSocket.h"
#include "Log.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

HttpdThread::HttpdThread(qintptr descriptor, const HttpdLimits& limits, HttpdSnapshotCache* snapshots)
    : QThread(nullptr), socketDescriptor(descriptor), m_limits(limits), m_snapshots(snapshots)
{
}

HttpdThread::~HttpdThread()
{
    requestInterruption();
    wait();
}

void HttpdThread::run()
{
    HttpdSocket::ignoreBrokenPipe();
    HttpdSocket socket(socketDescriptor);
    if (!socket.open()) {
        emit error(QAbstractSocket::UnsupportedSocketOperationError);
        return;
    }
    getMessage(socket);
}

void HttpdThread::getMessage(HttpdSocket& socket)
{
    QElapsedTimer clock;
    clock.start();
    // Bytes past the request limits stay with the system instead of piling up here.
    QByteArray received;
    received.reserve(m_limits.maxHeaderBytes + 1);
    HttpdRequest::Verdict verdict;
    for (;;) {
        verdict = HttpdRequest::parse(received, m_limits);
        if (verdict.status != HttpdRequest::Status::Incomplete)
            break;
        // A short time for the line alone, so idle connections cannot pile up.
        const qint64 left = m_limits.requestLineTimeoutMs - clock.elapsed();
        if (left <= 0 || socket.inputEnded() || isInterruptionRequested()) {
            qCDebug(lcHttpd) << "request not complete, connection dropped";
            return; // the socket resets the connection
        }
        const int ready = socket.wait(HttpdSocket::Readable, int(qMin<qint64>(left, m_limits.pollSliceMs)));
        if (ready & HttpdSocket::Broken)
            return;
        if (ready & HttpdSocket::Readable) {
            const int had = received.size();
            received.resize(m_limits.maxHeaderBytes + 1);
            const qint64 got = socket.read(received.data() + had, received.size() - had);
            received.resize(had + int(qMax<qint64>(got, 0)));
            if (got == HttpdSocket::Failed)
                return;
        }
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

bool HttpdThread::sendFile(HttpdSocket& socket, const QString& custName)
{
    // One open file from first byte to last: a file replaced meanwhile is not mixed in.
    QFile file(HttpdAnswer::sourceFile(custName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcHttpd) << "cannot open" << file.fileName() << file.errorString();
        socket.close();
        return false;
    }
    const std::shared_ptr<const HttpdSnapshotCache::Snapshot> frozen =
        m_limits.zeroCopy && m_snapshots ? m_snapshots->take(file.fileName(), file.handle()) : nullptr;
    const qint64 size = frozen ? frozen->size : file.size();
    QElapsedTimer idle;
    idle.start();
    const QByteArray header = HttpdAnswer::header(QDateTime::currentDateTime());
    const qint64 sent = sendAll(socket, header.constData(), header.size(), idle)
                            ? sendBody(socket, file, frozen.get(), size, idle)
                            : -1;
    if (sent != size) {
        // A file that shrank or failed under us: the peer must not take a short body for the whole.
        qCDebug(lcHttpd) << "transfer of" << file.fileName() << "broken off after" << qMax<qint64>(sent, 0)
                         << "of" << size;
        socket.abort();
        return false;
    }
    socket.close();
    return true;
}

qint64 HttpdThread::sendBody(HttpdSocket& socket, QFile& file, const HttpdSnapshotCache::Snapshot* frozen,
                             qint64 size, QElapsedTimer& idle)
{
    bool zeroCopy = frozen != nullptr;
    QByteArray chunk;
    qint64 sent = 0;
    while (sent < size && !isInterruptionRequested()) {
        if (zeroCopy) {
            qint64 offset = sent;
            const qint64 step = qMin<qint64>(m_limits.zeroCopyStepBytes, size - sent);
            const qint64 got = socket.sendFile(frozen->descriptor, &offset, step);
            if (got > 0) {
                sent += got;
                idle.restart();
            } else if (got == HttpdSocket::WouldBlock) {
                if (!waitToSend(socket, idle))
                    break;
            } else if (got == HttpdSocket::Unsupported && sent == 0) {
                qCDebug(lcHttpd) << "no sendfile for" << file.fileName() << "- copying";
                zeroCopy = false;
            } else {
                break; // the peer is gone
            }
            continue;
        }
        if (chunk.isEmpty())
            chunk.resize(m_limits.chunkBytes);
        const qint64 got = file.read(chunk.data(), qMin<qint64>(chunk.size(), size - sent));
        if (got <= 0 || !sendAll(socket, chunk.constData(), got, idle))
            break;
        sent += got;
    }
    if (sent == size)
        qCDebug(lcHttpd).noquote() << file.fileName() << size << "bytes sent"
                                   << (zeroCopy ? "by sendfile" : "by copying");
    return sent;
}

bool HttpdThread::sendAll(HttpdSocket& socket, const char* data, qint64 size, QElapsedTimer& idle)
{
    while (size > 0) {
        const qint64 taken = socket.write(data, size);
        if (taken > 0) {
            data += taken;
            size -= taken;
            idle.restart();
        } else if (taken != HttpdSocket::WouldBlock || !waitToSend(socket, idle)) {
            return false;
        }
    }
    return true;
}

bool HttpdThread::waitToSend(HttpdSocket& socket, QElapsedTimer& idle)
{
    for (;;) {
        const qint64 left = m_limits.sendIdleTimeoutMs - idle.elapsed();
        if (left <= 0 || isInterruptionRequested())
            return false;
        // Input is still taken meanwhile: a peer that ended it is only done
        // talking, and anything else it sends is dropped.
        const int events = HttpdSocket::Writable | (socket.inputEnded() ? 0 : HttpdSocket::Readable);
        const int ready = socket.wait(events, int(qMin<qint64>(left, m_limits.pollSliceMs)));
        if (ready & HttpdSocket::Broken)
            return false;
        if (ready & HttpdSocket::Readable)
            socket.discardInput();
        if (ready & HttpdSocket::Writable)
            return true;
    }
}

void HttpdThread::answer(HttpdSocket& socket, const QByteArray& bytes)
{
    QElapsedTimer idle;
    idle.start();
    if (sendAll(socket, bytes.constData(), bytes.size(), idle))
        socket.close();
    else
        socket.abort();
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
