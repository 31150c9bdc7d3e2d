#pragma once
// The Fenzic account editor: the shared account page with Fenzic's icon.

#include "AccountPage.h"

class Fenzic_AccountWidget : public AccountPage
{
    Q_OBJECT
public:
    explicit Fenzic_AccountWidget(QWidget* parent = nullptr);
};
