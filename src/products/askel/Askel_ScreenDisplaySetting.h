#pragma once
// The Askel screen display page (screen_display.xml); a stand-in until its editor is built.

#include "AskelPendingPage.h"

namespace Askel {

class Askel_ScreenDisplaySetting : public AskelPendingPage
{
    Q_OBJECT
public:
    using AskelPendingPage::AskelPendingPage;
};

} // namespace Askel
