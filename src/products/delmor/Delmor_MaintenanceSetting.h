#pragma once
// The Delmor language and keyboard page ("Language&&keybord") over the
// shared language editor; its file is language_config.xml whatever path the
// product page gives it.

#include "LanguageSetting.h"

namespace Delmor {

class Delmor_MaintenanceSetting : public LanguageSetting
{
    Q_OBJECT
public:
    using LanguageSetting::LanguageSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Delmor
