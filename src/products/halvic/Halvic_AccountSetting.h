#pragma once
// The Halvic account page, built by the page but never listed; a stand-in
// until its editor is built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_AccountSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_AccountSetting(QString filePath, QString title);
};

} // namespace Halvic
