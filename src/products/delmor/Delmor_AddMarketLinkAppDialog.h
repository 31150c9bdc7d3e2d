#pragma once
// Asks for a market application entry of the Delmor menu: icon, display name
// and the application's market address. Nothing in the page opens it; market
// entries come only from an opened menu.xml.

#include "MarketLinkDialog.h"

class Delmor_AddMarketLinkAppDialog : public MarketLinkDialog
{
    Q_OBJECT
public:
    explicit Delmor_AddMarketLinkAppDialog(QWidget* parent);
};
