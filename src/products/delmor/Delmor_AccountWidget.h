#pragma once
// The Delmor account editor: the shared account page with Delmor's icon and
// Delmor's account_config.xml element names.

#include "AccountPage.h"

class Delmor_AccountWidget : public AccountPage
{
    Q_OBJECT
public:
    explicit Delmor_AccountWidget(QWidget* parent = nullptr);
};
