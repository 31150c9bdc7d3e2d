#pragma once
// Asks the icon, display name and APK file of an application to add to the
// Delmor launcher menu; the icon comes preset with the usual picture.

#include "ThirdAppDialog.h"

class Delmor_AddThirdPartyDialog : public ThirdAppDialog
{
    Q_OBJECT
public:
    explicit Delmor_AddThirdPartyDialog(QWidget* parent);
};
