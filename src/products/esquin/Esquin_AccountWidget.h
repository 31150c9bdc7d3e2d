#pragma once
// The Esquin account editor: the shared account page with Esquin's icon and
// Esquin's account_config.xml element names.

#include "AccountPage.h"

class Esquin_AccountWidget : public AccountPage
{
    Q_OBJECT
public:
    explicit Esquin_AccountWidget(QWidget* parent = nullptr);
};
