#pragma once
// The Halvic product's data for its settings pages: the default picture,
// choice tables, languages, the account file's element names, the texts that
// name Halvic's own sizes and the rows its pages leave out. The shared page
// code in products/common is driven by these.

#include "AccountProfile.h"
#include "LanguageProfile.h"
#include "ScreensaverProfile.h"
#include "TaskBarProfile.h"
#include "WallpaperProfile.h"
#include "WidgetOrderProfile.h"

namespace HalvicPages {

const WallpaperProfile& wallpaper();
const AccountProfile& account();
const ScreensaverProfile& screensaver();
const LanguageProfile& language();
const WidgetOrderProfile& widgetOrder();
const TaskBarProfile& taskBar();

} // namespace HalvicPages
