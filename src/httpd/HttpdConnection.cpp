/*
 * Advances one connection through its stages: onEvents reacts to the socket's readiness and onTick
 * to the clocks, and both branch on m_stage. The stage moves from Held or Request, through Queued,
 * to Sending, Lingering and Done. Its places decide through ask() and turn() whether it is
 * answered now, waits or is refused, and a grant from another thread arrives as onGranted().
 * send() writes the head and then the body, by sendfile or by copying, then shuts its sending side
 * and lingers until the acknowledged bytes cover head plus file. The progress counters are atomic
 * so that readsUnderFloor() can be asked from other threads.
 */
#include "HttpdConnection.h"

#include "HttpdAnswer.h"
#include "HttpdPlaces.h"
#include "HttpdPoller.h"
#include "Log.h"

#include <QDateTime>

HttpdConnection::HttpdConnection(qintptr descriptor, const QHostAddress& peer, qint64 now,
                                 const HttpdLimits& limits, HttpdSnapshotCache* snapshots,
                                 HttpdPoller& poller, HttpdThread* owner)
    : m_socket(descriptor), m_peer(peer), m_limits(limits), m_snapshots(snapshots), m_poller(poller),
      m_owner(owner), m_requestSince(now), m_progressAt(now)
{
}

HttpdConnection::~HttpdConnection()
{
    // A connection destroyed before its end is reset, which also releases its place and reports
    // BrokenOff for a file answer.
    if (m_stage != Stage::Done)
        abort();
}

bool HttpdConnection::open(HttpdPlaces* places)
{
    m_places = places;
    // m_places is set before the socket is checked, so a connection whose open fails still leaves
    // its places when it is aborted or destroyed.
    if (!m_socket.open())
        return false;
    // A held request waits with the system: a readable socket would wake the thread again and again.
    watchFor(m_stage == Stage::Held ? HttpdSocket::Broken : HttpdSocket::Readable);
    return true;
}

QVector<HttpdConnection::Report> HttpdConnection::takeReports()
{
    QVector<Report> reports;
    // Swapping hands the list over and leaves an empty one behind, so each report is given out
    // exactly once.
    reports.swap(m_reports);
    return reports;
}

void HttpdConnection::onEvents(int events, qint64 now)
{
    switch (m_stage.load()) {
    case Stage::Held:
        // Only a reset wakes it: its peer is gone.
        abort();
        break;
    case Stage::Request:
        readRequest(now);
        break;
    case Stage::Queued:
        // It has asked already; nothing it says while it waits changes that.
        m_socket.discardInput();
        // An ended input would be reported as readable again and again, so it is no longer watched
        // once the peer has ended its side.
        if ((events & HttpdSocket::Broken) || m_socket.isBroken())
            abort();
        else
            watchFor(m_socket.inputEnded() ? 0 : HttpdSocket::Readable);
        break;
    case Stage::Sending:
        // Whatever the peer says meanwhile is dropped; it has asked already.
        if (events & HttpdSocket::Readable)
            m_socket.discardInput();
        if ((events & HttpdSocket::Broken) || m_socket.isBroken())
            abort();
        else
            send(now);
        break;
    case Stage::Lingering:
        m_socket.discardInput();
        linger(now);
        break;
    case Stage::Done:
        break;
    }
}

void HttpdConnection::onTick(qint64 now)
{
    switch (m_stage.load()) {
    case Stage::Held:
        // A held connection only learns here whether it is refused; its turn comes through
        // onGranted().
        if (m_places && m_places->turn(this) == HttpdPlaces::Turn::Refused)
            abort();
        break;
    case Stage::Request:
        // A short time for the line alone, so idle connections cannot pile up.
        if (now - m_requestSince >= m_limits.requestLineTimeoutMs) {
            qCDebug(lcHttpd) << "request not complete, connection dropped";
            abort();
        }
        break;
    case Stage::Queued:
        if (m_places)
            takeTurn(m_places->turn(this), now);
        break;
    case Stage::Sending:
        // While sending this returns false; it is called to note the latest acknowledgement before
        // the idle check below.
        allAcknowledged(now);
        // m_progressAt moves only once the peer has taken another stallBytes, so a peer taking
        // 10000 bytes in 30 s is reset at the defaults.
        if (now - m_progressAt >= m_limits.sendIdleTimeoutMs)
            abort();
        break;
    case Stage::Lingering:
        linger(now);
        break;
    case Stage::Done:
        break;
    }
}

void HttpdConnection::drop(qint64 now)
{
    // A lingering peer that has everything is closed gracefully; in any other stage the connection
    // is reset.
    if (m_stage == Stage::Lingering && allAcknowledged(now))
        finish();
    else if (m_stage != Stage::Done)
        abort();
}

void HttpdConnection::onGranted(qint64 now)
{
    if (m_stage == Stage::Held) {
        m_stage = Stage::Request;
        // The request clock restarts, so the time spent held does not count against the request
        // line.
        m_requestSince = now;
        watchFor(HttpdSocket::Readable);
        // Bytes may already be waiting, and no new readable event would announce them.
        readRequest(now);
        return;
    }
    if (m_stage == Stage::Queued && m_places)
        takeTurn(m_places->turn(this), now);
}

void HttpdConnection::readRequest(qint64 now)
{
    // Bytes past the request limits stay with the system instead of piling up here.
    while (m_received.size() <= m_limits.maxHeaderBytes) {
        const int had = m_received.size();
        m_received.resize(m_limits.maxHeaderBytes + 1);
        const qint64 got = m_socket.read(m_received.data() + had, m_received.size() - had);
        // A negative result (WouldBlock or an error) counts as no bytes read.
        m_received.resize(had + int(qMax<qint64>(got, 0)));
        if (got <= 0)
            break;
    }
    const HttpdRequest::Verdict verdict = HttpdRequest::parse(m_received, m_limits);
    // The whole buffer is parsed again after each read, so a line that arrives in pieces is judged
    // once it is complete.
    if (verdict.status != HttpdRequest::Status::Incomplete)
        answer(verdict, now);
    else if (m_socket.inputEnded() || m_socket.isBroken())
        abort(); // the peer stopped before it asked for anything
}

void HttpdConnection::answer(const HttpdRequest::Verdict& verdict, qint64 now)
{
    // The request bytes are no longer needed once the verdict is kept.
    m_received = QByteArray();
    m_verdict = verdict;
    takeTurn(m_places ? m_places->ask(this) : HttpdPlaces::Turn::Answer, now);
}

void HttpdConnection::takeTurn(HttpdPlaces::Turn turn, qint64 now)
{
    switch (turn) {
    case HttpdPlaces::Turn::Answer:
        begin(now);
        break;
    case HttpdPlaces::Turn::Wait:
        // Only the first Wait changes the stage and the watch; later Waits from ticks leave both
        // as they are.
        if (m_stage != Stage::Queued) {
            m_stage = Stage::Queued;
            watchFor(m_socket.inputEnded() ? 0 : HttpdSocket::Readable);
        }
        break;
    case HttpdPlaces::Turn::Refused:
        abort();
        break;
    }
}

void HttpdConnection::begin(qint64 now)
{
    switch (m_verdict.status) {
    case HttpdRequest::Status::Served:
        m_name = m_verdict.name;
        m_reports << Report::Announced;
        // m_isFile decides whether Finished or BrokenOff is reported at the end; refusals report
        // neither.
        m_isFile = openFile(m_name);
        if (m_isFile) {
            m_head = HttpdAnswer::header(QDateTime::currentDateTime());
        } else {
            // A name the phones know whose file is not there is as unknown as any other.
            m_reports << Report::Missing;
            m_head = HttpdAnswer::notFound();
        }
        break;
    case HttpdRequest::Status::NotServed:
        m_head = HttpdAnswer::notFound();
        break;
    case HttpdRequest::Status::TooLarge:
    case HttpdRequest::Status::Incomplete:
        m_head = HttpdAnswer::badRequest();
        break;
    }
    m_stage = Stage::Sending;
    m_progressAt = now;
    // Whether the system reports acknowledgements is asked once; without them, handed-over bytes
    // count as taken.
    m_acknowledges = m_socket.acknowledgedBytes() >= 0;
    // m_answeredAt starts the floor clock that readsUnderFloor() reads from other threads.
    m_answeredAt = now;
    send(now);
}

bool HttpdConnection::openFile(const QString& custName)
{
    // One open file from first byte to last: a file replaced meanwhile is not mixed in.
    m_file.setFileName(HttpdAnswer::sourceFile(custName));
    // Unbuffered, so reads go straight into m_chunk without QFile's own buffer.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcHttpd) << "cannot open" << m_file.fileName() << m_file.errorString();
        return false;
    }
    if (m_limits.zeroCopy && m_snapshots)
        m_frozen = m_snapshots->take(m_file.fileName(), m_file.handle());
    m_copying = !m_frozen;
    // The size comes from the copy's own bytes when there is one, so the length sent matches what
    // is read.
    m_size = m_frozen ? m_frozen->size : m_file.size();
    // The private copy holds the bytes; the descriptor goes back to the places' budget.
    if (m_frozen)
        m_file.close();
    return true;
}

void HttpdConnection::send(qint64 now)
{
    for (;;) {
        qint64 taken = 0;
        if (m_headSent < m_head.size()) {
            taken = m_socket.write(m_head.constData() + m_headSent, m_head.size() - m_headSent);
            if (taken > 0)
                m_headSent += taken;
        } else if (m_isFile && m_bodySent < m_size) {
            taken = sendBody();
        } else {
            if (m_isFile)
                qCDebug(lcHttpd).noquote() << m_file.fileName() << m_size << "bytes sent"
                                           << (m_copying ? "by copying" : "by sendfile");
            m_file.close();
            m_frozen.reset();
            m_chunk = QByteArray();
            m_socket.shutdownSend();
            m_stage = Stage::Lingering;
            m_lingerSince = now;
            linger(now);
            return;
        }
        if (taken > 0) {
            // Without acknowledgements, head plus body handed over so far counts as taken.
            if (!m_acknowledges)
                noteTaken(m_headSent + m_bodySent, now);
        } else if (taken == HttpdSocket::WouldBlock) {
            // Input is still watched, so what the peer sends meanwhile is dropped instead of
            // piling up.
            watchFor(HttpdSocket::Writable | (m_socket.inputEnded() ? 0 : HttpdSocket::Readable));
            return;
        } else {
            abort();
            return;
        }
    }
}

qint64 HttpdConnection::sendBody()
{
    if (!m_copying) {
        // sendFile works on a local offset; only the count it returns advances m_bodySent.
        qint64 offset = m_bodySent;
        const qint64 got = m_socket.sendFile(m_frozen->descriptor, &offset,
                                             qMin<qint64>(m_limits.zeroCopyStepBytes, m_size - m_bodySent));
        if (got > 0) {
            m_bodySent += got;
            return got;
        }
        if (got != HttpdSocket::Unsupported || m_bodySent > 0)
            return got == 0 ? HttpdSocket::Failed : got;
        qCDebug(lcHttpd) << "no sendfile for" << m_file.fileName() << "- copying";
        // The fallback happens only with a copy, which is read by offset, so copying starts at
        // m_bodySent without seeking.
        m_copying = true;
    }
    // The chunk is refilled only after all of it has been written; partial writes resume at
    // m_chunkAt.
    if (m_chunkAt == m_chunkEnd) {
        if (m_chunk.isEmpty())
            m_chunk.resize(m_limits.chunkBytes);
        // A file that shrank under us ends here: the peer must not take a short body for the whole.
        const qint64 want = qMin<qint64>(m_chunk.size(), m_size - m_bodySent);
        const qint64 got =
            m_frozen ? m_frozen->read(m_bodySent, m_chunk.data(), want) : m_file.read(m_chunk.data(), want);
        if (got <= 0) {
            qCDebug(lcHttpd) << m_file.fileName() << "ended after" << m_bodySent << "of" << m_size << "bytes";
            return HttpdSocket::Failed;
        }
        m_chunkAt = 0;
        m_chunkEnd = got;
    }
    const qint64 taken = m_socket.write(m_chunk.constData() + m_chunkAt, m_chunkEnd - m_chunkAt);
    if (taken > 0) {
        m_chunkAt += taken;
        m_bodySent += taken;
    }
    return taken;
}

void HttpdConnection::linger(qint64 now)
{
    const bool acknowledged = allAcknowledged(now);
    // With lingerMs at 5000 and everything acknowledged, a peer that keeps talking is closed at
    // m_lingerSince + 5000.
    if (acknowledged && (m_socket.inputEnded() || now - m_lingerSince >= m_limits.lingerMs)) {
        finish();
    } else if (m_socket.isBroken() || (!acknowledged && now - m_progressAt >= m_limits.sendIdleTimeoutMs)) {
        qCDebug(lcHttpd) << "peer took" << m_taken.load() << "of" << m_head.size() + m_size << "bytes";
        abort();
    } else {
        // The places hear of delivery once, although linger runs on every event and tick.
        if (acknowledged && !m_delivered) {
            // The peer has it all: while it lingers, another may be answered in its place.
            m_delivered = true;
            if (m_places)
                m_places->delivered(this);
        }
        // Once the peer has ended its side only the clock matters.
        watchFor(m_socket.inputEnded() ? 0 : HttpdSocket::Readable);
    }
}

bool HttpdConnection::allAcknowledged(qint64 now)
{
    const qint64 acknowledged = m_socket.acknowledgedBytes();
    if (acknowledged < 0)
        return m_stage == Stage::Lingering; // the system does not tell: what it took is taken
    if (acknowledged > m_taken)
        noteTaken(acknowledged, now);
    // With a 120-byte head and a 1000-byte file, 1120 acknowledged bytes are needed.
    return m_stage == Stage::Lingering && acknowledged >= m_head.size() + m_size;
}

void HttpdConnection::noteTaken(qint64 bytes, qint64 now)
{
    m_taken = bytes;
    // With stallBytes at 16384 and a mark of 0, taking 10000 bytes is no progress, 16384 is, and
    // so is the whole answer.
    if (bytes - m_takenMark < m_limits.stallBytes && bytes < m_head.size() + m_size)
        return;
    m_takenMark = bytes;
    m_progressAt = now;
}

bool HttpdConnection::readsUnderFloor(qint64 now, bool lastOnly) const
{
    const qint64 began = m_answeredAt.load();
    // Before the answer begins m_answeredAt is -1.
    if (began < 0 || now - began < m_limits.stallMs)
        return false;
    auto under = [&](qint64 taken) {
        if (taken >= m_head.size() + m_size)
            return false;
        if (lastOnly)
            return now - m_progressAt.load() >= m_limits.stallMs &&
                   taken - m_takenMark.load() < m_limits.stallBytes;
        // The rate test is cross-multiplied: 10 s after the answer began, at 16384 bytes per 2000
        // ms, under 81920 bytes taken is under the floor.
        return taken * m_limits.stallMs < qint64(m_limits.stallBytes) * (now - began);
    };
    if (!under(m_taken.load()))
        return false;
    // What the serving thread last looked at may be a tick old; the system tells what is taken now.
    const qint64 acknowledged = m_acknowledges ? m_socket.acknowledgedBytes() : -1;
    // With no acknowledgement to ask for, the noted count alone decides.
    return acknowledged < 0 || under(acknowledged);
}

void HttpdConnection::watchFor(int events)
{
    // m_watched mirrors what the poller was last told, so repeated calls do not reach the poller.
    if (events == m_watched)
        return;
    m_poller.watch(m_socket.descriptor(), events, this);
    m_watched = events;
}

void HttpdConnection::finish()
{
    // The poller stops watching the descriptor before the socket closes it.
    watchFor(0);
    if (m_places)
        m_places->release(this);
    m_socket.close();
    m_stage = Stage::Done;
    // Only a file answer reports its end.
    if (m_isFile)
        m_reports << Report::Finished;
}

void HttpdConnection::abort()
{
    watchFor(0);
    if (m_places)
        m_places->release(this);
    // Unlike finish(), the socket is reset rather than closed gracefully.
    m_socket.abort();
    m_stage = Stage::Done;
    if (m_isFile)
        m_reports << Report::BrokenOff;
}
