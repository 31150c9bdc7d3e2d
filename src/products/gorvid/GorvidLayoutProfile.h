#pragma once
// The Gorvid model's home-screen data: a 5 by 3 grid of 95 by 65 cells on up
// to nine screens, a dock of five fixed pictures that takes no drop and is
// written as the phone's four fixed favorites, and the screen count and home
// screen kept in the wallpaper page's background_config.xml.

#include "LayoutProfile.h"

const LayoutProfile& gorvidLayoutProfile();
