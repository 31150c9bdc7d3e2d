#pragma once
// Asks the display name and APK file of an application to add to the Halvic
// launcher menu.

#include "ThirdAppDialog.h"

class Halvic_AddThirdPartyDialog : public ThirdAppDialog
{
    Q_OBJECT
public:
    explicit Halvic_AddThirdPartyDialog(QWidget* parent);
};
