#pragma once
// Asks for a market application entry of the Fenzic launcher menu. No
// command of the page opens it: market entries come only from an opened
// menu.xml.

#include "MarketLinkDialog.h"

class Fenzic_AddMarketLinkAppDialog : public MarketLinkDialog
{
    Q_OBJECT
public:
    explicit Fenzic_AddMarketLinkAppDialog(QWidget* parent);
};
