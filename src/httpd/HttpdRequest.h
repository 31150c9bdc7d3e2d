#pragma once
// Decides what a connection asked for from the bytes received so far, with no
// socket in sight. Phones send one GET line that names their cust file
// somewhere in it; the match stays that loose on purpose, since it is what they
// rely on. Bytes past the limits are refused rather than cut into pieces.

#include "HttpdLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace HttpdRequest {

enum class Status
{
    Incomplete, // no verdict yet: wait for more bytes
    Served,     // a GET line names one of the served files
    NotServed,  // the request ended without such a line
    TooLarge,   // a line or the request is over its limit
};

struct Verdict
{
    Status status = Status::Incomplete;
    QString name;          // the served name when status is Served
    bool lineSeen = false; // a complete line other than an empty one has arrived
};

// The served cust names, in the order a line is searched for them.
const QStringList& servedNames();

// The first served name contained in line when line starts with "GET"
// (case-sensitive, anywhere in the line); empty otherwise.
QString servedNameIn(const QByteArray& line);

// Looks at the complete lines of received in order: the first GET line that
// names a served file wins; lines are at most limits.maxLineBytes long (line
// end included) and must end within limits.maxHeaderBytes; an empty line after
// the first non-empty one ends the request.
Verdict parse(const QByteArray& received, const HttpdLimits& limits);

} // namespace HttpdRequest
