#include "Halvic_LayoutSetting.h"

#include "HalvicFormerFiles.h"
#include "PageFileName.h"

namespace Halvic {

void Halvic_LayoutSetting::takeFormerFileName()
{
    // A name the package gave becomes the page's file, if it is a plain file
    // name in the working tree; it is used once.
    adoptFormerFileName(Halvic_layoutConfigFile, filePath);
}

} // namespace Halvic
