#pragma once
// Asks the size, in home-screen cells, of a widget that an APK added to the
// Fenzic launcher menu provides.

#include "AppletSizeDialog.h"

class Fenzic_AddThirdPartyAppletDialog : public AppletSizeDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddThirdPartyAppletDialog(QWidget* parent);
};
