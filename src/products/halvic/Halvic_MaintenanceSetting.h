#pragma once
// The Halvic language and keyboard page ("Language&&keybord") over the
// shared language editor; its file is always language_config.xml.

#include "LanguageSetting.h"

namespace Halvic {

class Halvic_MaintenanceSetting : public LanguageSetting
{
    Q_OBJECT
public:
    using LanguageSetting::LanguageSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Halvic
