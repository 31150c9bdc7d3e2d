#pragma once
// The Halvic screensaver editor: the shared screensaver page with Halvic's
// choice lists and picture folder, without the orientation row.

#include "ScreensaverPage.h"

class Halvic_ScreensaverWidget : public ScreensaverPage
{
    Q_OBJECT
public:
    explicit Halvic_ScreensaverWidget(QWidget* parent = nullptr);
};
