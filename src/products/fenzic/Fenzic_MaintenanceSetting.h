#pragma once
// The Fenzic language and keyboard page ("Language&&keybord") over the
// shared language editor.

#include "LanguageSetting.h"

namespace Fenzic {

class Fenzic_MaintenanceSetting : public LanguageSetting
{
    Q_OBJECT
public:
    using LanguageSetting::LanguageSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Fenzic
