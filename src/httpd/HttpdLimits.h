#pragma once
// The bounds that keep one phone, a slow peer or a flood of connections from
// holding the server's threads, memory or stop request hostage. The server
// hands a copy to every connection; tests shorten the times.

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
    // Bytes read from the file and queued on the socket at a time.
    int chunkBytes = 64 * 1024;
    // Hand the file to the socket inside the system (sendfile) where it can;
    // off, every byte is copied through chunkBytes of memory.
    bool zeroCopy = true;
    // Bytes the system is asked to send from the file in one call.
    int zeroCopyStepBytes = 1024 * 1024;
    // Connections served at once; further ones are closed on arrival.
    int maxConnections = 512;
    // Connections served at once for one peer address, so that one host
    // cannot take every place.
    int maxConnectionsPerPeer = 32;
    // The last places are kept for addresses that hold fewer than
    // lightPeerConnections: a few hosts that hold many cannot shut out the
    // phones of the rest of the network.
    int reservedConnections = 128;
    int lightPeerConnections = 4;
    // Connections accepted in one turn of the event loop; the rest wait for
    // the next turn, so a flood of connections cannot stall the window.
    int acceptsPerTurn = 16;
    // Longest blocking wait, in ms, before a connection looks for a stop request.
    int pollSliceMs = 100;
};
