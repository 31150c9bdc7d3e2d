#pragma once
// The Delmor product's data for the settings pages it runs on the shared page
// code in products/common: the account file's names, the screensaver's lists,
// the built-in input methods and the widget order's icons and texts.

#include "AccountProfile.h"
#include "LanguageProfile.h"
#include "ScreensaverProfile.h"
#include "WidgetOrderProfile.h"

namespace DelmorPages {

const AccountProfile& account();
const ScreensaverProfile& screensaver();
const LanguageProfile& language();
const WidgetOrderProfile& widgetOrder();

} // namespace DelmorPages
