#pragma once
// The Askel maintenance page (maintenance.xml); a stand-in until its editor is built.

#include "AskelPendingPage.h"

namespace Askel {

class Askel_MaintenanceSetting : public AskelPendingPage
{
    Q_OBJECT
public:
    using AskelPendingPage::AskelPendingPage;
};

} // namespace Askel
