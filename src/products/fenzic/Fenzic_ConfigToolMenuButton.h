#pragma once
// The flat icon-and-label button of a Config Setting row.

#include "ConfigTabButton.h"

namespace Fenzic {

class ToolMenuButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolMenuButton();
};

} // namespace Fenzic
