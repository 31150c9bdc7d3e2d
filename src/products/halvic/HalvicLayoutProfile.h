#pragma once
// The Halvic model's home-screen data: a 5 by 3 grid of 95 by 65 cells whose
// first screen is the phone's fixed call screen, no dock (a bar of five
// soft-key pictures), one placement per application, and its resources.

#include "LayoutProfile.h"

const LayoutProfile& halvicLayoutProfile();
