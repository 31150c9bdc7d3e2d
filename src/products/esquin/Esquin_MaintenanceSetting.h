#pragma once
// The Esquin language and keyboard page ("Language&&keybord") over the
// shared language editor.

#include "LanguageSetting.h"

namespace Esquin {

class Esquin_MaintenanceSetting : public LanguageSetting
{
    Q_OBJECT
public:
    using LanguageSetting::LanguageSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Esquin
