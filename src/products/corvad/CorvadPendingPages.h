#pragma once
// Stand-ins for the Corvad settings pages whose editors are not built yet:
// the shared stand-in, with the page's name and signals.

#include "PendingPage.h"
#include "Setting.h"

namespace Corvad {

using PendingPage = ::PendingPage<Setting>;

class ScreensaverSetting : public PendingPage
{
    Q_OBJECT
public:
    using PendingPage::PendingPage;
signals:
    void screensaverChanged(unsigned char flagApplet);
};

} // namespace Corvad
