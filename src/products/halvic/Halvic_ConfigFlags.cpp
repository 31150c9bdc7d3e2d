/*
 * All eight bits are set at start, so every page group begins enabled.
 */
#include "Halvic_ConfigFlags.h"

unsigned char Halvic::flagConfig = 0xFF;
