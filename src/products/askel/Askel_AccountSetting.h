#pragma once
// The Askel account page (acct.xml), built but never listed; a stand-in until its editor is built.

#include "AskelPendingPage.h"

namespace Askel {

class Askel_AccountSetting : public AskelPendingPage
{
    Q_OBJECT
public:
    using AskelPendingPage::AskelPendingPage;
};

} // namespace Askel
