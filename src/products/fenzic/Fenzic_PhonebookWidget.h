#pragma once
// The Fenzic contacts editor: the shared contacts page in Fenzic's own
// translation context.

#include "PhonebookPage.h"

class Fenzic_PhonebookWidget : public PhonebookPage
{
    Q_OBJECT
public:
    explicit Fenzic_PhonebookWidget(QWidget* parent = nullptr);
};
