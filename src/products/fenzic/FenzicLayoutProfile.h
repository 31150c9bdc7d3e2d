#pragma once
// The Fenzic model's home-screen data: a 6 by 4 grid of 90 by 61 cells, a
// dock of four editable slots around the home button, and its resources.

#include "LayoutProfile.h"

const LayoutProfile& fenzicLayoutProfile();
