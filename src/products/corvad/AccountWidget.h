#pragma once
// The Corvad account page: three SIP accounts in account_config.xml. Built by
// the page but never listed, so nothing shows, reads or writes it.

#include "ThreeAccountPage.h"

class AccountWidget : public ThreeAccountPage
{
    Q_OBJECT
public:
    explicit AccountWidget(QWidget* parent = nullptr);
};
