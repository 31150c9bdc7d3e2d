#pragma once
// The icon and label of one Halvic Config Setting row; pressing it does nothing.

#include "ConfigTabButton.h"

namespace Halvic {

class ToolMenuButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolMenuButton() : ConfigTabButton(nullptr) {}
};

} // namespace Halvic
