#pragma once
// The Askel screen layout page (screen_layout.xml); a stand-in until its editor is built.

#include "AskelPendingPage.h"
#include "Log.h"

namespace Askel {

class Askel_LayoutSetting : public AskelPendingPage
{
    Q_OBJECT
public:
    using AskelPendingPage::AskelPendingPage;
    ~Askel_LayoutSetting() override { qCDebug(lcProducts) << "delete Askel_LayoutWidget"; }
};

} // namespace Askel
