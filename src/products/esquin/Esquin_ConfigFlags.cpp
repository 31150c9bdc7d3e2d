/*
 * Defines the module-wide flags byte, with all eight bits set at start.
 */
#include "Esquin_ConfigFlags.h"

unsigned char Esquin::flagConfig = 0xFF;
