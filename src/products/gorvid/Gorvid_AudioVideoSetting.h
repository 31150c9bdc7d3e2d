#pragma once
// The Gorvid audio/video page; its file is always
// ./tmp/audioVideo_config.xml. The product page never builds it.

#include "GorvidFixedFileSetting.h"
#include "Gorvid_AudioVideoWidget.h"

namespace Gorvid {

class Gorvid_AudioVideoSetting : public GorvidFixedFileSetting<Gorvid_AudioVideoWidget>
{
    Q_OBJECT
public:
    using GorvidFixedFileSetting::GorvidFixedFileSetting;

protected:
    QWidget* createEditor() override;
};

} // namespace Gorvid
