#include "Fenzic_ConfigFlags.h"

namespace Fenzic {

unsigned char flagConfig = 0xFF;

} // namespace Fenzic
