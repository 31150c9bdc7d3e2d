#pragma once
// The Fenzic product's data for its settings pages: default pictures, choice
// tables, languages, the account page's icon and the texts that name Fenzic's
// own sizes. The shared page code in products/common is driven by these.

#include "AccountProfile.h"
#include "LanguageProfile.h"
#include "ScreensaverProfile.h"
#include "TaskBarProfile.h"
#include "WallpaperProfile.h"
#include "WidgetOrderProfile.h"

namespace FenzicPages {

const WallpaperProfile& wallpaper();
const AccountProfile& account();
const ScreensaverProfile& screensaver();
const LanguageProfile& language();
const WidgetOrderProfile& widgetOrder();
const TaskBarProfile& taskBar();

} // namespace FenzicPages
