#pragma once
// Asks how many home-screen cells, across and down, the widget of an APK
// imported into the Delmor menu takes; asked before the application's entry
// appears.

#include "AppletSizeDialog.h"

class Delmor_AddThirdPartyAppletDialog : public AppletSizeDialog
{
    Q_OBJECT
public:
    explicit Delmor_AddThirdPartyAppletDialog(QWidget* parent);
};
