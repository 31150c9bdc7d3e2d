#pragma once
// The Halvic contacts editor: the shared contacts page in its larger form,
// with the HTTPS and "off" downloads, the download account and the replace
// and clear modes that Halvic's phonebook_config.xml carries.

#include "PhonebookPage.h"

class Halvic_PhonebookWidget : public PhonebookPage
{
    Q_OBJECT
public:
    explicit Halvic_PhonebookWidget(QWidget* parent = nullptr);
};
