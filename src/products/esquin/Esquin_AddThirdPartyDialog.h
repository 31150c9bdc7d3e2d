#pragma once
// Asks the display name and APK file of an application to add to the Esquin
// launcher menu.

#include "ThirdAppDialog.h"

class Esquin_AddThirdPartyDialog : public ThirdAppDialog
{
    Q_OBJECT
public:
    explicit Esquin_AddThirdPartyDialog(QWidget* parent);
};
