#pragma once
// The Esquin screensaver editor: the shared screensaver page with Esquin's
// choice lists and picture folder.

#include "ScreensaverPage.h"

class Esquin_ScreensaverWidget : public ScreensaverPage
{
    Q_OBJECT
public:
    explicit Esquin_ScreensaverWidget(QWidget* parent = nullptr);
};
