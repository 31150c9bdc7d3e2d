#pragma once
// The phone's device ringtones (102) and notification sounds (74), in the
// phone's order: the audio/video page stores the position.

#include "GorvidForm.h"

namespace GorvidRingtones {

const GorvidForm::Items& device();
const GorvidForm::Items& notification();

} // namespace GorvidRingtones
