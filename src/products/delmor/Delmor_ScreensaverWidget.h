#pragma once
// The Delmor screensaver editor: the shared screensaver page with Delmor's
// choice lists (timeouts from one minute) and picture folder, without the
// orientation row.

#include "ScreensaverPage.h"

class Delmor_ScreensaverWidget : public ScreensaverPage
{
    Q_OBJECT
public:
    explicit Delmor_ScreensaverWidget(QWidget* parent = nullptr);
};
