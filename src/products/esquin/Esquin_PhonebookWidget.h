#pragma once
// The Esquin contacts editor: the shared contacts page in Esquin's own
// translation context.

#include "PhonebookPage.h"

class Esquin_PhonebookWidget : public PhonebookPage
{
    Q_OBJECT
public:
    explicit Esquin_PhonebookWidget(QWidget* parent = nullptr);
};
