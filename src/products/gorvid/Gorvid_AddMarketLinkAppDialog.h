#pragma once
// Asks for a market application entry of the Gorvid menu: icon, display name
// and the application's market address. Nothing in the page opens it; market
// entries come only from an opened menu.xml.

#include "MarketLinkDialog.h"

class Gorvid_AddMarketLinkAppDialog : public MarketLinkDialog
{
    Q_OBJECT
public:
    explicit Gorvid_AddMarketLinkAppDialog(QWidget* parent);
};
