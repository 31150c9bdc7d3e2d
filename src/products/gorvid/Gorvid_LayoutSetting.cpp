#include "Gorvid_LayoutSetting.h"

#include "GorvidFormerFiles.h"
#include "PageFileName.h"

namespace Gorvid {

void Gorvid_LayoutSetting::takeFormerFileName()
{
    // A name the package gave becomes the page's file, if it is a plain file
    // name in the working tree; it is used once.
    adoptFormerFileName(Gorvid_layoutConfigFile, filePath);
}

} // namespace Gorvid
