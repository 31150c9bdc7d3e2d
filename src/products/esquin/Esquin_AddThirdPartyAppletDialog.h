#pragma once
// Asks how many home-screen cells, across and down, the widget of an APK
// imported into the Esquin menu takes.

#include "AppletSizeDialog.h"

class Esquin_AddThirdPartyAppletDialog : public AppletSizeDialog
{
    Q_OBJECT
public:
    explicit Esquin_AddThirdPartyAppletDialog(QWidget* parent);
};
