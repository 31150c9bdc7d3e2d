/*
 * Makes a fresh Gorvid_PeripheralWidget as this page's editor.
 */
#include "Gorvid_PeripheralSetting.h"

namespace Gorvid {

QWidget* Gorvid_PeripheralSetting::createEditor()
{
    return new Gorvid_PeripheralWidget;
}

} // namespace Gorvid
