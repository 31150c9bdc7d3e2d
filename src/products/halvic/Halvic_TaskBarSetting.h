#pragma once
// The Halvic task bar page, built by the page but never listed; a stand-in
// until its editor is built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_TaskBarSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_TaskBarSetting(QString filePath, QString title);
};

} // namespace Halvic
