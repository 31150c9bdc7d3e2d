#pragma once
// One TCP connection held by its native descriptor, for the serving thread:
// no call blocks, so one thread serves many connections. Unlike QTcpSocket,
// the end of the peer's input leaves the sending direction open: a phone that
// shuts down its side after the request still gets the answer. It also lets
// the system send a file straight from the page cache where it can, and tells
// how much of the answer the peer's system has acknowledged.

#include <QtGlobal>

class QHostAddress;

class HttpdSocket
{
public:
    // Results of read(), write(), sendFile() and accept() that are no byte count or descriptor.
    static constexpr qint64 WouldBlock = -1;
    static constexpr qint64 Failed = -2;
    static constexpr qint64 Unsupported = -3;
    static constexpr qint64 OutOfDescriptors = -4;

    // Events a socket reports; Broken comes on its own once the connection is reset.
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

    qintptr descriptor() const { return m_descriptor; }
    // Makes every call non-blocking; false when the descriptor is no usable socket.
    bool open();

    // Bytes read, 0 at the end of the peer's input, WouldBlock or Failed.
    qint64 read(char* data, qint64 maxSize);
    // Reads and drops whatever the peer has sent so far: input left unread
    // when the socket closes makes the system reset the connection.
    void discardInput();
    bool inputEnded() const { return m_inputEnded; }
    // Whether bytes from the peer wait to be read.
    bool hasInput() const;
    // True once a read or write found the connection reset or otherwise unusable.
    bool isBroken() const { return m_broken; }

    // Bytes taken, perhaps fewer than size; WouldBlock or Failed.
    qint64 write(const char* data, qint64 size);
    // Bytes of the open file fileDescriptor handed over from *offset on (which
    // advances), at most count; 0 when the file ends before *offset;
    // WouldBlock, Failed, or Unsupported when the system cannot do it for
    // this pair, which leaves the caller to copy instead.
    qint64 sendFile(int fileDescriptor, qint64* offset, qint64 count);
    // Tells the peer that the answer is complete; what was written still goes out.
    void shutdownSend();
    // Bytes written so far that the peer's system has acknowledged (the end
    // of the answer counts as one more); -1 where the system does not tell.
    qint64 acknowledgedBytes() const;

    // Closes after reading what the peer sent, so the end reaches it as an
    // end and not as a reset.
    void close();
    // Resets the connection, so the peer cannot take a part for the whole.
    void abort();

    // Accepts one connection waiting on the non-blocking listening socket
    // listener: its descriptor, non-blocking, or WouldBlock when none waits,
    // OutOfDescriptors when the system has no descriptor to give, else Failed.
    static qint64 accept(qintptr listener);
    // Lets the system queue as many connections for listener as it allows,
    // so that a burst of phones is not turned away before it is accepted.
    static void widenBacklog(qintptr listener);
    // Keeps the broken-pipe signal of a vanished peer away from the calling
    // thread; writes then just fail.
    static void ignoreBrokenPipe();
    // The connection's peer (an IPv4-mapped address as IPv4); null when unknown.
    static QHostAddress peerAddress(qintptr descriptor);
    static void closeDescriptor(qintptr descriptor);

private:
    // What the call that just failed means: 0 when it is to be made again,
    // WouldBlock, or Failed for a connection that is no longer usable.
    qint64 failure();

    qintptr m_descriptor;
    bool m_inputEnded = false;
    bool m_broken = false;
};
