/*
 * A ConfigTabButton created with no parent, used for Config Setting rows.
 */
#include "Fenzic_ConfigToolMenuButton.h"

namespace Fenzic {

ToolMenuButton::ToolMenuButton() : ConfigTabButton(nullptr) {}

} // namespace Fenzic
