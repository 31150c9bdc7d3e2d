#pragma once
// The Halvic language and keyboard page ("Language&&keybord"), a stand-in
// until its editor is built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_MaintenanceSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_MaintenanceSetting(QString filePath, QString title);
};

} // namespace Halvic
