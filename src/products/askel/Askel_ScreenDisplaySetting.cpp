/*
 * Gives the screen display page the package folder its editor names, and logs the page's deletion.
 */
#include "Askel_ScreenDisplaySetting.h"

#include "Log.h"

namespace Askel {

QStringList Askel_ScreenDisplaySetting::packageFolders() const
{
    // builtEditor() may be null, and then the list is empty; an empty folder name also gives an
    // empty list.
    const auto* page = static_cast<const Askel_ScreenDisplayWidget*>(builtEditor());
    const QString folder = page ? page->namedFolder() : QString();
    return folder.isEmpty() ? QStringList() : QStringList{folder};
}

Askel_ScreenDisplaySetting::~Askel_ScreenDisplaySetting()
{
    qCDebug(lcProducts) << "delete Askel_ScreenDisplaySetting";
}

} // namespace Askel
