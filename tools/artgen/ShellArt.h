#pragma once

#include "Output.h"

namespace art {

// The application shell's pictures in config/: the product chooser (background,
// logo, arrows, a picture and a name picture per product) and the toolbar and
// default menu icons.
void drawShell(Output& out);

} // namespace art
