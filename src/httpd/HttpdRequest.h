#pragma once
// Decides what a connection asked for from the bytes received so far, with no
// socket in sight. Phones send one GET line that names their cust file
// somewhere in it; the match stays that loose on purpose, since it is what they
// rely on. The request line alone decides: a connection that names nothing
// there is answered at once instead of holding a place while it sends headers.
// Bytes past the limits are refused rather than cut into pieces.

#include "HttpdLimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace HttpdRequest {

enum class Status
{
    Incomplete, // no verdict yet: wait for more bytes
    Served,     // a GET line names one of the served files
    NotServed,  // the request line names none of them
    TooLarge,   // the request line is over its limit
};

struct Verdict
{
    Status status = Status::Incomplete;
    QString name; // the served name when status is Served
};

// The served cust names, in the order a line is searched for them.
const QStringList& servedNames();

// The first served name contained in line when line starts with "GET"
// (case-sensitive, anywhere in the line); empty otherwise.
QString servedNameIn(const QByteArray& line);

// Looks at the first non-empty line of received (blank lines before it are
// skipped): served when it is a GET line naming a served file, else not. The
// line is at most limits.maxLineBytes long (line end included) and must end
// within limits.maxHeaderBytes.
Verdict parse(const QByteArray& received, const HttpdLimits& limits);

} // namespace HttpdRequest
