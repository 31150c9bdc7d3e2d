#pragma once
// Asks the icon, display name and APK file of an application to add to the
// Gorvid launcher menu; the icon comes preset with the usual picture.

#include "ThirdAppDialog.h"

class Gorvid_AddThirdPartyDialog : public ThirdAppDialog
{
    Q_OBJECT
public:
    explicit Gorvid_AddThirdPartyDialog(QWidget* parent);
};
