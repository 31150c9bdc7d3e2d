// Corvad's pictures: its catalogue and pages name them differently from the
// products drawn from a ProductArt table.
#pragma once

#include "Output.h"

namespace art {

void drawCorvad(Output& out);

} // namespace art
