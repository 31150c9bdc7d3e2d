#pragma once
// The icon and label of one Gorvid Config Setting row; pressing it does nothing.

#include "ConfigTabButton.h"

namespace Gorvid {

class ToolMenuButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolMenuButton() : ConfigTabButton(nullptr) {}
};

} // namespace Gorvid
