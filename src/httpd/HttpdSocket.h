#pragma once
// One accepted TCP connection held by its native descriptor, for the thread
// that serves it: no call blocks, and the only wait is bounded by the caller,
// so the thread itself decides when to give up. Unlike QTcpSocket, the end of
// the peer's input leaves the sending direction open: a phone that shuts down
// its side after the request still gets the answer. It also lets the system
// send a file straight from the page cache where it can.

#include <QtGlobal>

class QHostAddress;

class HttpdSocket
{
public:
    // Results of read(), write() and sendFile() that are no byte count.
    static constexpr qint64 WouldBlock = -1;
    static constexpr qint64 Failed = -2;
    static constexpr qint64 Unsupported = -3;

    // Events for wait(); Broken comes back on its own once the connection is reset.
    enum Event
    {
        Readable = 1,
        Writable = 2,
        Broken = 4,
    };

    // Takes over descriptor; one not closed by then is reset on destruction.
    explicit HttpdSocket(qintptr descriptor);
    ~HttpdSocket();
    HttpdSocket(const HttpdSocket&) = delete;
    HttpdSocket& operator=(const HttpdSocket&) = delete;

    // Makes every call non-blocking; false when the descriptor is no usable socket.
    bool open();

    // Bytes read, 0 at the end of the peer's input, WouldBlock or Failed.
    qint64 read(char* data, qint64 maxSize);
    // Reads and drops whatever the peer has sent so far: input left unread
    // when the socket closes makes the system reset the connection.
    void discardInput();
    bool inputEnded() const { return m_inputEnded; }

    // Bytes taken, perhaps fewer than size; WouldBlock or Failed.
    qint64 write(const char* data, qint64 size);
    // Bytes of the open file fileDescriptor handed over from *offset on (which
    // advances), at most count; 0 when the file ends before *offset;
    // WouldBlock, Failed, or Unsupported when the system cannot do it for
    // this pair, which leaves the caller to copy instead.
    qint64 sendFile(int fileDescriptor, qint64* offset, qint64 count);

    // Waits up to timeoutMs for any of events; returns those that came.
    int wait(int events, int timeoutMs);

    // Ends the answer: what was written still goes out, then the peer sees the end.
    void close();
    // Resets the connection, so the peer cannot take a part for the whole.
    void abort();

    // Keeps the broken-pipe signal of a vanished peer away from the calling
    // thread; writes then just fail.
    static void ignoreBrokenPipe();
    // The connection's peer (an IPv4-mapped address as IPv4); null when unknown.
    static QHostAddress peerAddress(qintptr descriptor);
    // True when the peer already ended the connection without sending a byte.
    static bool isAbandoned(qintptr descriptor);
    static void closeDescriptor(qintptr descriptor);

private:
    qintptr m_descriptor;
    bool m_inputEnded = false;
};
