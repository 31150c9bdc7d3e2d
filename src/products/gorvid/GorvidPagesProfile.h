#pragma once
// The Gorvid product's data for the settings pages it runs on the shared page
// code in products/common: languages and built-in input methods, contact
// encodings, default wallpapers, the account file's names and the
// screensaver's lists.

#include "AccountProfile.h"
#include "LanguageProfile.h"
#include "ScreensaverProfile.h"
#include "WallpaperProfile.h"

#include <QStringList>

namespace GorvidPages {

// The system page's language and input-method section.
const LanguageProfile& language();
// The contacts page's file encodings, stored as written.
QStringList contactEncodings();
const WallpaperProfile& wallpaper();
const AccountProfile& account();
const ScreensaverProfile& screensaver();

} // namespace GorvidPages
