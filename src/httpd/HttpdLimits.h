#pragma once
// The bounds that keep one phone, a slow peer or a flood of connections from
// holding the server's threads, memory or stop request hostage. The server
// hands a copy to every connection; tests shorten the times.

#include <QtGlobal>

struct HttpdLimits
{
    // Longest request line, line end included (what a 1024-byte line buffer holds).
    int maxLineBytes = 1023;
    // Most bytes read before a served GET line must have been seen.
    int maxHeaderBytes = 8192;
    // Time from the accepted connection to the first complete request line, in ms.
    int requestLineTimeoutMs = 5000;
    // Time from the accepted connection to a complete request, in ms.
    int requestTimeoutMs = 30000;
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
    // Longest blocking wait, in ms, before a connection looks for a stop request.
    int pollSliceMs = 100;
};
