#pragma once
// The Halvic account editor: the shared account page with Halvic's icon and
// Halvic's account_config.xml element names.

#include "AccountPage.h"

class Halvic_AccountWidget : public AccountPage
{
    Q_OBJECT
public:
    explicit Halvic_AccountWidget(QWidget* parent = nullptr);
};
