#pragma once

#include "Output.h"

namespace art {

// Compares every file the run drew below drawnRoot with the committed one
// below root: bytes first, then format, size and decoded pixels. With
// everything, also lists committed pictures that nothing draws. Prints the
// result; returns the exit status (0: nothing differs).
int check(const Output& out, const QString& root, const QString& drawnRoot, bool everything);

} // namespace art
