#pragma once
// The icon and label of one Esquin Config Setting row; pressing it does nothing.

#include "ConfigTabButton.h"

namespace Esquin {

class ToolMenuButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolMenuButton() : ConfigTabButton(nullptr) {}
};

} // namespace Esquin
