#pragma once
// How many descriptors the process may open, and how many connections the
// server can therefore hold without starving the rest of the program: a
// connection refused for want of a descriptor is better than a program that
// dies when one more thread, pipe or file cannot be made.

#include "HttpdLimits.h"

namespace HttpdDescriptors {

// Raises the soft open-file limit to the hard one, once at start; a desktop
// session starts programs with a soft limit far below what it allows.
void raiseLimit();

// Descriptors that may still be opened: the soft limit less those open now;
// -1 where this cannot be told.
qint64 available();

// The connections that fit in what is available, each holding
// limits.descriptorsPerConnection, with limits.descriptorMargin kept free;
// at least one and at most limits.maxConnections.
int places(const HttpdLimits& limits);

} // namespace HttpdDescriptors
