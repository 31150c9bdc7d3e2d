#pragma once
// The bounds that keep one phone, a slow peer or a flood of connections from
// holding the server's places, descriptors, memory or stop request hostage.
// The server hands a copy to its serving thread; tests shorten the times.

#include <QtGlobal>

struct HttpdLimits
{
    // Longest request line, line end included (what a 1024-byte line buffer holds).
    int maxLineBytes = 1023;
    // Most bytes read before the request line must have ended (blank lines before it count).
    int maxHeaderBytes = 8192;
    // Time from the accepted connection to the complete request line, in ms;
    // the line alone decides the answer, so no header is waited for.
    int requestLineTimeoutMs = 5000;
    // Longest time, in ms, in which a peer takes no byte of the answer.
    int sendIdleTimeoutMs = 30000;
    // When every place is taken, an answer whose peer has taken no byte for
    // this long (ms) gives its place to a newcomer: a reader that stalls goes
    // long before one that reads.
    int stallMs = 2000;
    // After the last byte, how long (ms) the peer's further input is read and
    // dropped before the connection closes while the peer neither ends its
    // side nor stops talking; closing on unread input would reset the
    // connection and cut what the peer has not read yet.
    int lingerMs = 5000;
    // Bytes read from the file and queued on the socket at a time.
    int chunkBytes = 64 * 1024;
    // Hand the file to the socket inside the system (sendfile) where it can;
    // off, every byte is copied through chunkBytes of memory.
    bool zeroCopy = true;
    // Bytes the system is asked to send from the file in one call.
    int zeroCopyStepBytes = 1024 * 1024;
    // Connections held at once, at most; fewer when the open-file limit
    // leaves room for fewer (see descriptorMargin).
    int maxConnections = 512;
    // Descriptors a connection holds at most: its socket and the open file.
    int descriptorsPerConnection = 2;
    // Descriptors kept free for the rest of the program (saving, the archiver).
    int descriptorMargin = 64;
    // Connections served at once for one peer address, so that one host
    // cannot take every place.
    int maxConnectionsPerPeer = 32;
    // The last places are kept for addresses that hold fewer than
    // lightPeerConnections: a few hosts that hold many cannot shut out the
    // phones of the rest of the network. When no place is left, a newcomer
    // takes the place of a connection that has not sent its request line, or
    // of a stalled reader at an address that holds more than its own.
    int reservedConnections = 128;
    int lightPeerConnections = 4;
    // How long (ms) accepting rests after the system refused a descriptor.
    int acceptRetryMs = 100;
    // Longest wait, in ms, before the serving thread looks at its clocks and
    // for a stop request.
    int pollSliceMs = 100;
};
