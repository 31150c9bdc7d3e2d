#pragma once
// Asks the display name and APK file of an application to add to the Fenzic
// launcher menu.

#include "ThirdAppDialog.h"

class Fenzic_AddThirdPartyDialog : public ThirdAppDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddThirdPartyDialog(QWidget* parent);
};
