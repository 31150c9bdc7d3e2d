#pragma once
// The Halvic widget settings page ("Widget Setting"), a stand-in until its
// editor is built.

#include "HalvicPendingPage.h"
#include "Setting.h"

namespace Halvic {

class Halvic_OtherSetting : public HalvicPendingPage<Setting>
{
    Q_OBJECT
public:
    Halvic_OtherSetting(QString filePath, QString title);
};

} // namespace Halvic
