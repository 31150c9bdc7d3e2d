#pragma once
// Asks how many home-screen cells, across and down, the widget of an APK
// imported into the Gorvid menu takes. The Gorvid import notes such a widget
// without asking, so nothing opens it in this product.

#include "AppletSizeDialog.h"

class Gorvid_AddThirdPartyAppletDialog : public AppletSizeDialog
{
    Q_OBJECT
public:
    explicit Gorvid_AddThirdPartyAppletDialog(QWidget* parent);
};
