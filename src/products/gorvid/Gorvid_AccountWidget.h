#pragma once
// The Gorvid account editor: the shared account page with Gorvid's icon and
// account_config.xml element names (outbound-proxy, no voice mail).

#include "AccountPage.h"

class Gorvid_AccountWidget : public AccountPage
{
    Q_OBJECT
public:
    explicit Gorvid_AccountWidget(QWidget* parent = nullptr);
};
