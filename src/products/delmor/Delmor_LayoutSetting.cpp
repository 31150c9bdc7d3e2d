#include "Delmor_LayoutSetting.h"

#include "PageFileName.h"

namespace Delmor {

Delmor_LayoutSetting::Delmor_LayoutSetting(QString path, QString pageTitle, QString* formerName)
    : LayoutSettingOf(std::move(path), std::move(pageTitle)), m_formerName(formerName)
{
}

void Delmor_LayoutSetting::takeFormerFileName()
{
    // Were it ever set, only a plain file name in the working tree would do.
    if (m_formerName)
        adoptFormerFileName(*m_formerName, filePath);
}

} // namespace Delmor
