#include "Fenzic_LayoutSetting.h"

#include "FenzicFormerFiles.h"

namespace Fenzic {

void Fenzic_LayoutSetting::takeFormerFileName()
{
    // The page keeps its own file name: the package's name is only forgotten.
    Fenzic_layoutConfigFile.clear();
}

} // namespace Fenzic
