#pragma once
// The icon and label of one Corvad Config Setting row; pressing it does nothing.

#include "ConfigTabButton.h"

namespace Corvad {

class ToolMenuButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolMenuButton() : ConfigTabButton(nullptr) {}
};

} // namespace Corvad
