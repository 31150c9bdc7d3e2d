#pragma once
// The Delmor model's home-screen data: up to nine screens of 5 by 3 cells of
// 80 by 72 pixels in row order, numbered indicators along the bottom, no
// dock, placed items that do not drag, and the screen count and home screen
// kept in the wallpaper page's background_config.xml.

#include "LayoutProfile.h"

const LayoutProfile& delmorLayoutProfile();
