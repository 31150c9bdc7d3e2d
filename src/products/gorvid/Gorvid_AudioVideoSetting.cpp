/*
 * Gives the fixed-file audio/video page a new Gorvid audio/video editor.
 */
#include "Gorvid_AudioVideoSetting.h"

namespace Gorvid {

QWidget* Gorvid_AudioVideoSetting::createEditor()
{
    return new Gorvid_AudioVideoWidget;
}

} // namespace Gorvid
