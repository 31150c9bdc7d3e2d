#pragma once
// The Esquin product's data for its settings pages: default pictures, choice
// tables, languages, the account file's element names and the texts that name
// Esquin's own sizes. The shared page code in products/common is driven by
// these.

#include "AccountProfile.h"
#include "LanguageProfile.h"
#include "ScreensaverProfile.h"
#include "TaskBarProfile.h"
#include "WallpaperProfile.h"
#include "WidgetOrderProfile.h"

namespace EsquinPages {

const WallpaperProfile& wallpaper();
const AccountProfile& account();
const ScreensaverProfile& screensaver();
const LanguageProfile& language();
const WidgetOrderProfile& widgetOrder();
const TaskBarProfile& taskBar();

} // namespace EsquinPages
