#pragma once
// The Gorvid screensaver editor: the shared screensaver page with Gorvid's
// choice lists and picture folder, without the orientation row.

#include "ScreensaverPage.h"

class Gorvid_ScreensaverWidget : public ScreensaverPage
{
    Q_OBJECT
public:
    explicit Gorvid_ScreensaverWidget(QWidget* parent = nullptr);
};
