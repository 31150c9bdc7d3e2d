#pragma once
// The icon and label that head a section of the Corvad system page; pressing
// it does nothing.

#include "ConfigTabButton.h"

class ToolSystemButton : public ConfigTabButton
{
    Q_OBJECT
public:
    ToolSystemButton() : ConfigTabButton(nullptr) {}
};
