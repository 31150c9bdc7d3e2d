#pragma once
// The Fenzic screensaver editor: the shared screensaver page with Fenzic's
// choice lists and its "self_define_folder".

#include "ScreensaverPage.h"

class Fenzic_ScreensaverWidget : public ScreensaverPage
{
    Q_OBJECT
public:
    explicit Fenzic_ScreensaverWidget(QWidget* parent = nullptr);
};
