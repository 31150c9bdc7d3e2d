#pragma once
// The Esquin model's home-screen data: a 5 by 3 grid of 95 by 65 cells, a
// dock of four editable slots around the home button whose entries are
// written from the catalogue whenever it knows them, and its resources.

#include "LayoutProfile.h"

const LayoutProfile& esquinLayoutProfile();
