/*
 * Defines the shared flags byte, starting with all eight bits set.
 */
#include "Gorvid_ConfigFlags.h"

unsigned char Gorvid::flagConfig = 0xFF;
