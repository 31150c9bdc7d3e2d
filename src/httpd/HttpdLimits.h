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
    // Longest time, in ms, in which a peer takes fewer than stallBytes of the answer.
    int sendIdleTimeoutMs = 30000;
    // The floor rate of an answer: stallBytes each stallMs, counted in the
    // bytes the peer's system has acknowledged, not in those handed to ours.
    // A peer acknowledges in steps of its receive window, which a reader
    // that takes its bytes slowly opens only now and then (on loopback, a
    // step may take a reader at one and a half times the floor ten
    // seconds), so a reader is judged by its rate since its answer began.
    // A connection from an address that was turned away or cut off within
    // slowMemoryMs, or that holds others, is judged by its last stallMs
    // alone: it is part of a crowd and has had its benefit of the doubt,
    // and its place is wanted soon. Either way the first
    // stallMs of an answer are its own. When a connection that has asked
    // waits for a place, the reader under the floor answered longest ago
    // gives its place up, whatever its address holds. (A peer that does not
    // read still takes a few bytes now and then, as its system makes room.)
    int stallMs = 2000;
    int stallBytes = 16 * 1024;
    // How long (ms) a connection that has asked waits for a place to be
    // answered in before it is turned away.
    int placeWaitMs = 5000;
    // How long (ms) an address whose reader gave its place up waits behind
    // the addresses that have not, when connections wait for places: a crowd
    // that has shown it reads slowly cannot keep a phone out by asking first.
    // An address whose connections were turned away, for want of a place or
    // of their turn, is remembered as long: turned away again and again
    // within it, it is taken for part of a crowd, whose connections wait
    // behind those of fresh addresses and give their places to wait in to
    // them; a phone that tries again once or twice is not.
    int slowMemoryMs = 60000;
    // Addresses remembered at most, turned away or slow: a whole /16
    // network, phones and crowd alike, in a few megabytes.
    int rememberedAddresses = 65536;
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
    // Connections answered at once, at most, and as many holding no place
    // to answer in: waiting for their request line, or for a place, or
    // lingering after the peer has taken the whole answer; fewer when the
    // open-file limit leaves room for fewer (see descriptorMargin). When all
    // of those are taken, a lingering connection closes first, then the one
    // that has waited longest for its request line.
    int maxConnections = 512;
    // Descriptors a place takes at most: the socket and the open file of an
    // answer, and the socket of a connection that holds no place to answer in.
    int descriptorsPerConnection = 3;
    // Descriptors kept free for the rest of the program (saving, the
    // archiver), half of which connections that gave their places up may
    // hold until they are closed.
    int descriptorMargin = 64;
    // Connections, waiting or answered, of one peer address, so that one
    // host cannot take every place. Those over it are held unread in
    // places to wait in that no one else wants, up to placeWaitMs, and
    // read as the address's own end: a host that opens more comes back
    // again and again if turned away, and each time costs the connections
    // being answered an accept and a reset.
    int maxConnectionsPerPeer = 32;
    // The last places to answer in are kept for addresses that are answered
    // in fewer than lightPeerConnections: a few hosts that hold many cannot
    // shut out the phones of the rest of the network.
    int reservedConnections = 128;
    int lightPeerConnections = 4;
    // Threads that accept and serve, each any number of connections.
    int serveThreads = 2;
    // How long (ms) accepting rests after the system refused a descriptor.
    int acceptRetryMs = 100;
    // Longest wait, in ms, before the serving thread looks at its clocks and
    // for a stop request.
    int pollSliceMs = 100;
};
