#pragma once
// Asks how many home-screen cells, across and down, the widget of an APK
// imported into the Halvic menu takes. The Halvic import notes such a widget
// without asking, so nothing opens it in this product.

#include "AppletSizeDialog.h"

class Halvic_AddThirdPartyAppletDialog : public AppletSizeDialog
{
    Q_OBJECT
public:
    explicit Halvic_AddThirdPartyAppletDialog(QWidget* parent);
};
